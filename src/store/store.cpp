#include "store/store.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pindrel {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

#if defined(__SSE2__)
// Bit i is set where p[i] is CR or LF.
unsigned break_mask(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#endif

bool is_break(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

// Cuts a text into lines in one pass over its line breaks, as far as its bytes are known: CR LF
// is one break, a lone CR or LF is one too, and a final break adds no empty line.
class LineCutter {
  public:
    Store::LineList lines;

    // Cuts the lines that end in text[0, known), the bytes known so far.
    void cut(const char* text, std::size_t known) {
        // A CR's next byte must be known to tell CR LF from a lone CR.
        scan(text, known > 0 ? known - 1 : 0, known);
    }
    // Cuts the rest of the whole text, text[0, size); tells whether every break was a CR LF.
    bool finish(const char* text, std::size_t size) {
        scan(text, size, size);
        for (; scanned_ < size; ++scanned_)
            if (is_break(text[scanned_])) on_break(text, scanned_, size);
        if (line_start_ < size) lines.emplace_back(text + line_start_, size - line_start_);
        return crlf_only_;
    }

  private:
    void on_break(const char* text, std::size_t at, std::size_t known) {
        if (at == paired_lf_) return;
        lines.emplace_back(text + line_start_, at - line_start_);
        if (text[at] == '\r' && at + 1 < known && text[at + 1] == '\n') {
            paired_lf_ = at + 1;
            line_start_ = at + 2;
        } else {
            line_start_ = at + 1;
            crlf_only_ = false;
        }
    }
    // The breaks in whole blocks of 16 bytes before `end`.
    void scan([[maybe_unused]] const char* text, [[maybe_unused]] std::size_t end,
              [[maybe_unused]] std::size_t known) {
#if defined(__SSE2__)
        for (; scanned_ + 16 <= end; scanned_ += 16) {
            unsigned m = break_mask(text + scanned_);
            while (m != 0) {
                on_break(text, scanned_ + static_cast<std::size_t>(__builtin_ctz(m)), known);
                m &= m - 1;
            }
        }
#endif
    }

    std::size_t scanned_ = 0;
    std::size_t line_start_ = 0;
    std::size_t paired_lf_ = SIZE_MAX;  // the LF of a CR LF, already taken with its CR
    bool crlf_only_ = true;
};

namespace {

// Room for lines of 32 bytes on average, and for the empty line a reload may add; stores of
// shorter lines grow the list as they go.
std::size_t line_room(std::size_t text_size) {
    return text_size / 32 + 2;
}

// Files from this size on are cut into lines on a second thread while they are read.
constexpr std::size_t kCutWhileReadFrom = std::size_t{4} << 20;

// Cuts the lines of what has been read so far on a thread of its own, while the rest is read.
class CutWhileRead : public ReadWatcher {
  public:
    explicit CutWhileRead(LineCutter& cutter) : cutter_(cutter) {}
    ~CutWhileRead() override { stop(); }

    void arrived(const char* data, std::size_t size, std::size_t expected) override {
        if (!thread_.joinable()) {
            if (stopped_ || expected < kCutWhileReadFrom) return;
            cutter_.lines.reserve(line_room(expected));
            text_ = data;
            thread_ = std::thread([this] { run(); });
        }
        {
            std::lock_guard lock(mutex_);
            known_ = size;
        }
        wake_.notify_one();
    }
    void moving() override {
        stop();
        moved_ = true;
    }
    // Waits for the thread to stop; what it cut stays in the cutter.
    void stop() noexcept {
        if (thread_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                stopping_ = true;
            }
            wake_.notify_one();
            thread_.join();
        }
        stopped_ = true;
    }
    // After stop(): what the thread threw (it cut no more then).
    std::exception_ptr failure() const { return failed_; }
    // The bytes moved, and lines cut before point to where they were.
    bool moved() const { return moved_; }

  private:
    void run() {
        try {
            std::size_t done = 0;
            for (;;) {
                std::size_t known = 0;
                {
                    std::unique_lock lock(mutex_);
                    wake_.wait(lock, [&] { return known_ > done || stopping_; });
                    if (stopping_) return;
                    known = known_;
                }
                cutter_.cut(text_, known);
                done = known;
            }
        } catch (...) {
            failed_ = std::current_exception();
        }
    }

    LineCutter& cutter_;
    const char* text_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::size_t known_ = 0;
    bool stopping_ = false;
    bool stopped_ = false;
    bool moved_ = false;
    std::exception_ptr failed_;
};

}  // namespace

Store::Store(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines)
        push_back(line);
}

Store::Store(const Store& other) {
    for (std::string_view line : other.lines_)
        push_back(line);
}

Store& Store::operator=(const Store& other) {
    if (this != &other) {
        Store copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Store Store::from_file_bytes(FileBytes bytes, std::optional<std::size_t>* nul_at) {
    return from_cut_file_bytes(std::move(bytes), nul_at, LineCutter());
}

Store Store::from_cut_file_bytes(FileBytes bytes, std::optional<std::size_t>* nul_at,
                                 LineCutter cutter) {
    Store store;
    if (nul_at) nul_at->reset();
    if (bytes.size == 0) return store;
    const char* text = bytes.data.get();
    // The reader may have looked for the NUL already, and stopped reading there.
    std::optional<std::size_t> nul = bytes.nul_at;
    if (!bytes.nul_searched)
        if (const void* at = std::memchr(text, '\0', bytes.size))
            nul = static_cast<std::size_t>(static_cast<const char*>(at) - text);
    const std::size_t size = nul.value_or(bytes.size);
    if (nul && nul_at) *nul_at = size;
    if (cutter.lines.capacity() == 0) cutter.lines.reserve(line_room(size));
    store.loaded_crlf_only_ = cutter.finish(text, size);
    store.lines_ = std::move(cutter.lines);
    release_unused_capacity(store.lines_);
    store.blocks_.emplace_back(std::move(bytes.data));
    store.blocks_id_.renew();
    store.loaded_ = {text, size};
    return store;
}

Status Store::read_file(const std::string& path, const FileAccess& access, Store& store,
                        FileStamp* stamp, std::optional<std::size_t>* nul_at,
                        const Settling& settling) {
    const auto read_once = [&] {
        LineCutter cutter;
        FileBytes bytes;
        Status status = Status::ok();
        {
            CutWhileRead watcher(cutter);
            status = read_text_file(path, bytes, access, &watcher);
            watcher.stop();
            if (watcher.failure()) std::rethrow_exception(watcher.failure());
            if (watcher.moved()) cutter = LineCutter();
        }
        if (!status) return status;
        if (stamp) *stamp = bytes.stamp;
        store = from_cut_file_bytes(std::move(bytes), nul_at, std::move(cutter));
        return status;
    };
    return read_settled(path, read_once, settling, access);
}

Store Store::from_bytes(std::string_view bytes) {
    FileBytes copy;
    copy.data = make_big_bytes(bytes.size());
    copy.size = bytes.size();
    if (!bytes.empty()) std::memcpy(copy.data.get(), bytes.data(), bytes.size());
    return from_file_bytes(std::move(copy));
}

bool Store::is_loaded(std::string_view line) const {
    const auto address = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
    const std::uintptr_t begin = address(loaded_.data()), end = begin + loaded_.size();
    return line.data() != nullptr && address(line.data()) >= begin &&
           address(line.data()) + line.size() <= end;
}

std::optional<std::string_view> Store::contiguous_lines(std::size_t first, std::size_t last) const {
    if (first >= last || last > lines_.size()) return std::nullopt;
    const auto address = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
    const auto loaded = [this](std::string_view line) { return is_loaded(line); };
    if (!loaded(lines_[first])) return std::nullopt;
    const char* run_end = lines_[first].data() + lines_[first].size();
    for (std::size_t n = first + 1; n < last; ++n) {
        const std::string_view line = lines_[n];
        if (!loaded(line) || address(line.data()) <= address(run_end) ||
            address(line.data()) - address(run_end) > 2)
            return std::nullopt;
        for (const char* p = run_end; p < line.data(); ++p)
            if (!is_break(*p)) return std::nullopt;
        run_end = line.data() + line.size();
    }
    return std::string_view(lines_[first].data(),
                            static_cast<std::size_t>(run_end - lines_[first].data()));
}

std::string_view Store::copy_in(std::string_view line) {
    if (line.empty()) return {};
    if (line.size() > tail_left_) {
        const std::size_t size = line.size() > kBlockSize / 4 ? line.size() : kBlockSize;
        blocks_.emplace_back(make_big_bytes(size));
        blocks_id_.renew();
        if (size == line.size() && tail_left_ > 0) {
            // A large line gets a block of its own; keep filling the current small block.
            std::swap(blocks_.back(), blocks_[blocks_.size() - 2]);
            std::memcpy(blocks_[blocks_.size() - 2].get(), line.data(), line.size());
            return {blocks_[blocks_.size() - 2].get(), line.size()};
        }
        tail_ = blocks_.back().get();
        tail_left_ = size;
    }
    std::memcpy(tail_, line.data(), line.size());
    std::string_view copied(tail_, line.size());
    tail_ += line.size();
    tail_left_ -= line.size();
    return copied;
}

void Store::push_back(std::string_view line) {
    lines_.push_back(copy_in(line));
}

void Store::insert(std::size_t pos, std::string_view line) {
    const std::string_view copied = copy_in(line);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(pos), copied);
}

void Store::replace(std::size_t pos, std::string_view line) {
    lines_[pos] = copy_in(line);
}

void Store::erase(std::size_t first, std::size_t last) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                 lines_.begin() + static_cast<std::ptrdiff_t>(last));
}

void Store::BlocksId::renew() {
    static std::atomic<std::uint64_t> last{0};
    value_ = ++last;
}

void Store::share_memory_of(const Store& other) {
    if (&other == this) return;
    if (loaded_.empty() && !other.loaded_.empty()) {
        loaded_ = other.loaded_;
        loaded_crlf_only_ = other.loaded_crlf_only_;
    }
    if (other.blocks_.empty() && other.shared_blocks_.empty()) return;
    const std::uint64_t id = other.blocks_id_.value();
    if (id != 0 && std::find(shared_ids_.begin(), shared_ids_.end(), id) != shared_ids_.end())
        return;
    // What the other shares of a third store holds some of its lines too.
    shared_blocks_.insert(shared_blocks_.end(), other.blocks_.begin(), other.blocks_.end());
    shared_blocks_.insert(shared_blocks_.end(), other.shared_blocks_.begin(),
                          other.shared_blocks_.end());
    if (id != 0) shared_ids_.push_back(id);
    blocks_id_.renew();
}

void Store::append_shared(const Store& other, std::size_t first, std::size_t last) {
    if (first >= last) return;
    if (&other == this) {
        const LineList copy(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                            lines_.begin() + static_cast<std::ptrdiff_t>(last));
        lines_.insert(lines_.end(), copy.begin(), copy.end());
        return;
    }
    share_memory_of(other);
    lines_.insert(lines_.end(), other.lines_.begin() + static_cast<std::ptrdiff_t>(first),
                  other.lines_.begin() + static_cast<std::ptrdiff_t>(last));
}

void Store::clear() {
    lines_.clear();
    blocks_.clear();
    shared_blocks_.clear();
    shared_ids_.clear();
    blocks_id_.reset();
    loaded_ = {};
    loaded_crlf_only_ = false;
    tail_ = nullptr;
    tail_left_ = 0;
}

std::string Store::to_bytes() const {
    const StoreSnapshot shot = snapshot();
    std::string out;
    out.reserve(shot.file_size);
    shot.write_file_form([&](std::string_view chunk) { out.append(chunk); });
    return out;
}

Store Store::from_snapshot(const StoreSnapshot& snapshot) {
    Store store;
    for (const auto& owner : snapshot.owners)
        store.blocks_.push_back(std::const_pointer_cast<char[]>(owner));
    for (const StoreSnapshot::Piece& piece : snapshot.pieces) {
        // Each break in a piece ends one line, as reading the file form back would cut it; the
        // piece's last line ends with the CR LF written after it, and may be empty.
        std::string_view rest = piece.bytes;
        for (;;) {
            const std::size_t at = rest.find_first_of("\r\n");
            if (at == std::string_view::npos) break;
            store.lines_.push_back(rest.substr(0, at));
            const bool pair = rest[at] == '\r' && at + 1 < rest.size() && rest[at + 1] == '\n';
            rest.remove_prefix(at + (pair ? 2 : 1));
        }
        store.lines_.push_back(rest);
    }
    return store;
}

StoreSnapshot Store::snapshot() const {
    StoreSnapshot shot;
    shot.owners.assign(blocks_.begin(), blocks_.end());
    shot.owners.insert(shot.owners.end(), shared_blocks_.begin(), shared_blocks_.end());
    // Loaded lines hold no CR or LF, and one break parts two lines the file has side by side:
    // a gap of one CR or LF, or of CR LF, between two loaded lines is exactly one break.
    StoreSnapshot::Piece run;
    bool run_loaded = false;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const std::string_view line = lines_[n];
        shot.file_size += line.size() + 2;
        const bool loaded = is_loaded(line);
        if (n > 0 && loaded && run_loaded) {
            const char* run_end = run.bytes.data() + run.bytes.size();
            const std::ptrdiff_t gap = line.data() - run_end;
            // In a file of CR LF breaks only, a gap of two is one (two would leave four), and
            // the text need not be read: at every line's end, that would be all of it.
            const bool crlf =
                gap == 2 && (loaded_crlf_only_ || (run_end[0] == '\r' && run_end[1] == '\n'));
            if (crlf || (gap == 1 && is_break(run_end[0]))) {
                run.bytes = {run.bytes.data(),
                             run.bytes.size() + static_cast<std::size_t>(gap) + line.size()};
                run.mixed_breaks = run.mixed_breaks || !crlf;
                continue;
            }
        }
        if (n > 0) shot.pieces.push_back(run);
        run = {line, false};
        run_loaded = loaded;
    }
    if (!lines_.empty()) shot.pieces.push_back(run);
    return shot;
}

}  // namespace pindrel
