#pragma once

#include "model/bytetotal.h"
#include "model/direntry.h"
#include "model/sortkey.h"
#include "platform/dirsearch.h"

#include <QString>
#include <array>
#include <string>
#include <vector>

constexpr int ListingCapacity = 9999;
constexpr int TrailCapacity = 100;

// What a directory read tells and asks the windows around it.
class ListingHost {
public:
    virtual ~ListingHost() = default;
    virtual void Log(const QString &line) = 0;
    virtual SortKey CurrentSortKey() const = 0;
    // Root ("/", "/home/") of the drive the path is walked on: its root
    // directory is the one place where ".." is not listed.
    virtual std::string WalkedDriveRoot() const = 0;
    virtual void EntriesReset(int count) = 0;               // the listing was refilled
    virtual void CurrentSelected(int index) = 0;            // the read chose the current entry
    virtual void PathWalked(const std::string &path) = 0;   // the read of path ended
    virtual void DirectoryRead(const std::string &path) = 0;  // a read succeeded
};

// The listing's records in their order. A const listing hands out its
// records read-only, so the windows that read the navigator cannot change
// an entry behind its back.
class EntrySlots {
public:
    DirEntry *&operator[](std::size_t i) { return slots_[i]; }
    const DirEntry *operator[](std::size_t i) const { return slots_[i]; }
    DirEntry **data() { return slots_.data(); }
    const DirEntry *const *data() const { return slots_.data(); }
    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    static constexpr std::size_t size() { return ListingCapacity; }

private:
    std::array<DirEntry *, ListingCapacity> slots_{};
};

// The entries of the one directory the current view shows: directories
// (".." first) then files, each a record that later reads reuse.
class ListingModel {
public:
    explicit ListingModel(ListingHost &host);
    ~ListingModel();
    ListingModel(const ListingModel &) = delete;
    ListingModel &operator=(const ListingModel &) = delete;

    // Refills the listing from the directory at path (ending in "/").
    // Returns false only when the drive is not ready.
    bool ReadDirectory(const std::string &path);
    // The same with the directory already searched.
    bool ReadDirectory(const std::string &path, const platform::DirectorySnapshot &snapshot);
    // Adds the picked entries of the snapshot, in that order, after index
    // base; returns their number.
    int ReadPass(const platform::DirectorySnapshot &snapshot, const std::vector<int> &picked, int base);
    void AddEntry(int needed, const platform::FoundEntry &found);

    DirEntry &Current() { return *items[current]; }
    const DirEntry &Current() const { return *items[current]; }
    bool HasCurrent() const { return current >= 0 && current < count; }

    // The next read makes the entry of this name current (the directory
    // just left), or the first entry when the name is no longer listed.
    void RestoreOnNextRead(const std::string &name);
    bool RestorePending() const { return restoreSelection_; }

    EntrySlots items;
    int count = 0;
    int allocated = 0;
    int dirCount = 0;
    int current = 0;
    ByteTotal totalSize = 0;
    int markedCount = 0;
    ByteTotal markedSize = 0;
    std::array<DirEntry, TrailCapacity> trail;

private:
    void RestoreSelection();
    ListingHost &host_;
    bool restoreSelection_ = false;
    std::string restoreName_;
    int restoreIndex_ = 0;  // 1-based position of restoreName_ in the read, 0 while not found
};
