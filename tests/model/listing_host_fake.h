#pragma once

#include "model/listing.h"

#include <QStringList>

// Records what a directory read tells the windows; the walked drive's root
// decides where ".." is left out.
class FakeListingHost : public ListingHost {
public:
    void Log(const QString &line) override { lines << line; }
    SortKey CurrentSortKey() const override { return sortKey; }
    std::string WalkedDriveRoot() const override { return driveRoot; }
    void EntriesReset(int count) override { gridRows = count; }
    void CurrentSelected(int index) override { gridRow = index; }
    void PathWalked(const std::string &path) override { panelPath = path; }
    void DirectoryRead(const std::string &path) override { shownPath = path; }

    QStringList lines;
    SortKey sortKey = SortKey::Name;
    std::string driveRoot = "/";
    int gridRows = -1, gridRow = -1;
    std::string panelPath, shownPath;
};
