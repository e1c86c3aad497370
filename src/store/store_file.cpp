#include "store/store_file.h"

#include "io/file_io.h"

namespace pindrel {

Status load_store(const std::string& path, Store& store) {
    FileBytes bytes;
    if (Status s = read_whole_file(path, bytes); !s) return s;
    store = Store::from_file_bytes(std::move(bytes));
    return Status::ok();
}

Status save_store(const std::string& path, const Store& store) {
    AtomicFileWriter writer(path);
    if (Status s = writer.open(); !s) return s;
    for (std::string_view line : store) {
        writer.write(line);
        writer.write("\r\n");
    }
    return writer.commit();
}

void add_default_record_if_empty(Store& store, std::string_view default_record) {
    if (store.empty()) store.push_back(default_record);
}

}  // namespace pindrel
