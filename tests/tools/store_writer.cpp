// The store writer of the crash test (scripts/crash-test.sh), through the program's own save:
//   pindrel_store_writer loop STORE A B   saves A's lines, then B's, over STORE until killed
//   pindrel_store_writer save STORE A     saves A's lines over STORE once; exit 1 when it fails
//   pindrel_store_writer clean STORE      removes what killed saves left beside STORE, as the
//                                         program does at start-up; prints how many
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

#include "io/file_io.h"
#include "store/store_file.h"

namespace {

using namespace pindrel;

Store loaded(const std::string& path) {
    Store store;
    if (read_store(path, store).outcome != StoreRead::Outcome::whole) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(2);
    }
    return store;
}

int usage() {
    std::fprintf(stderr,
                 "usage: pindrel_store_writer loop STORE A B | save STORE A | clean STORE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit makes a write fail like a full disk instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 3) return usage();
    const std::string command = argv[1], store_path = argv[2];
    if (command == "clean") {
        std::printf("%zu\n", remove_stale_new_versions(store_path, std::time(nullptr)));
        return 0;
    }
    Store current;
    const StoreRead read = read_store(store_path, current);
    if (command == "save" && argc == 4) {
        const Status s = save_store(store_path, read, loaded(argv[3]));
        if (s) return 0;
        std::fprintf(stderr, "%s: %s\n", s.path().c_str(), reason_words(s).c_str());
        return 1;
    }
    if (command == "loop" && argc == 5) {
        const Store versions[] = {loaded(argv[3]), loaded(argv[4])};
        for (unsigned n = 0;; ++n)
            if (!save_store(store_path, read, versions[n % 2])) return 1;
    }
    return usage();
}
