// A three-way merge of stores record by record, as a save onto a file that changed meanwhile
// needs it: the user's store (mine) and the file as another program left it (theirs), each
// compared with the version both started from (base; an empty store when none is known).
//
// Records are matched by keyword text; several records of one keyword text in a store are
// matched by occurrence, the first with the first. The lines before the first header count as
// one record of their own. Two versions are the same when their header and lines are equal
// byte for byte, trailing empty lines aside. For each record:
// - the same in mine and base: theirs' version (or its absence) is taken;
// - the same in theirs and base: mine's is;
// - the same in mine and theirs: that one;
// - otherwise the record conflicts, and the caller's rule decides.
// The result holds theirs' records in theirs' order, then those mine changed or added in mine's
// order: a saved record moves to the end of its store, so a save onto theirs gives that order.
// Each taken record keeps the exact lines of its side.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "store/store.h"

namespace pindrel {

enum class ConflictRule {
    // Mine's version under its keyword text, theirs' at its place with "+" appended to its
    // keyword text until no other record of the result has it (a task keeps its options).
    // Against a removal the changed version is kept; no version is lost. The lines before the
    // first header are kept as theirs' and then mine's.
    keep_both,
    take_mine,    // mine's version, or its absence
    take_theirs,  // theirs' version, or its absence
};

struct MergeConflicts {
    // Each once: in mine's order, then those only theirs has in theirs' order.
    std::vector<std::string> keyword_texts;
    // The lines before the first header changed on both sides.
    bool before_first_header = false;

    bool empty() const { return keyword_texts.empty() && !before_first_header; }
};

// What the merge did to mine, in records (the lines before the first header are none).
struct MergeResult {
    Store merged;
    MergeConflicts conflicts;
    std::size_t added_from_theirs = 0;    // records mine did not have
    std::size_t changed_from_theirs = 0;  // theirs' version in place of mine's
    std::size_t kept_twice = 0;           // conflicts kept as both versions (keep_both)
    std::size_t removed = 0;              // records of mine the result does not have
};

// The records matched and compared once: the conflicts can be shown before a rule is chosen.
// The three stores must outlive it, unchanged. The merged store shares the memory of mine and
// theirs where it takes much of them (Store::append_shared) and copies the rest, so it needs
// neither afterwards.
class RecordMerge {
  public:
    RecordMerge(const Store& base, const Store& mine, const Store& theirs);
    ~RecordMerge();
    RecordMerge(RecordMerge&&) noexcept;
    RecordMerge& operator=(RecordMerge&&) noexcept;

    const MergeConflicts& conflicts() const;
    MergeResult merge(ConflictRule rule) const;

  private:
    struct Matching;
    std::unique_ptr<Matching> matching_;
};

MergeResult merge_records(const Store& base, const Store& mine, const Store& theirs,
                          ConflictRule rule);

}  // namespace pindrel
