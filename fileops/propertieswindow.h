#pragma once

#include "platform/fileproperties.h"

#include <QDialog>
#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// "Vlastnosti" of one object or several: name, type, location, the size (a
// tree's counted on a helper thread, shown as it grows, stoppable), owner
// and group, the permissions (editable, through a tree on request), the
// times, a link's target, and the file system with its free room.
class PropertiesWindow : public QDialog {
public:
    // paths are full paths of existing objects, at least one.
    explicit PropertiesWindow(std::vector<std::string> paths, QWidget *owner = nullptr,
                              const platform::FileSystemTypeProbe &fileSystemTypeOf = platform::FileSystemTypeOf);
    ~PropertiesWindow() override;

    QLabel &Field(const char *name) const;  // a shown figure by its object name ("size", "owner"...)
    QCheckBox &PermissionBox(int who, int what) const;  // who: owner, group, others; what: read, write, execute
    QCheckBox &ThroughTree() const { return *throughTree_; }
    QPushButton &ApplyButton() const { return *apply_; }
    QPushButton &StopButton() const { return *stop_; }
    bool Counting() const { return counter_.joinable() && !countDone_; }

    // Gives the objects the permissions the boxes show; the failures are
    // shown with their reasons.
    void ApplyPermissions();
    void StopCounting();

private:
    void AddRow(const QString &caption, const char *name, const QString &text);
    void AddPermissions(const platform::FileProperties &first, bool keepsModes);
    void StartCounting();
    void ShowCount();
    mode_t ChosenPermissions() const;

    std::vector<std::string> paths_;
    class QFormLayout *form_ = nullptr;
    std::array<QCheckBox *, 9> permissionBoxes_{};
    QCheckBox *throughTree_ = nullptr;
    QPushButton *apply_ = nullptr, *stop_ = nullptr;
    QLabel *permissionReport_ = nullptr;
    QTimer *countTimer_ = nullptr;
    platform::TreeCounts counts_;
    std::atomic<bool> stopCount_{false}, countDone_{false}, countStopped_{false};
    std::thread counter_;
};
