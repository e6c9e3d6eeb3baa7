// Data handed to the clipboard is freed once the clipboard no longer
// offers it, by the clipboard or else by the handover, and never twice.
#include "platform/clipboardhandover.h"

#include <QMimeData>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::ClipboardHandover;

// A clipboard keeping what it was handed as Qt's platform plugins do: it
// frees the data another replaces and what it holds at its end, or it
// frees nothing at all.
class Clipboard {
public:
    explicit Clipboard(bool freesWhatItHolds) : frees_(freesWhatItHolds) {}
    ~Clipboard()
    {
        if (frees_)
            delete held_;
    }
    Clipboard(const Clipboard &) = delete;
    Clipboard &operator=(const Clipboard &) = delete;

    void Take(QMimeData *data)
    {
        if (frees_ && held_ != data)
            delete held_;
        held_ = data;
    }
    const QMimeData *Held() const { return held_; }

private:
    bool frees_;
    QMimeData *held_ = nullptr;
};

struct Platform {
    const char *name;
    bool clipboardFrees;
    bool selectionEndsWithProgram;
};

const Platform platforms[] = {
    {"X, with a clipboard manager to take the selection over", true, false},
    {"Wayland with Qt 6.4, whose clipboard frees nothing", false, true},
    {"Wayland with a clipboard that frees what it holds", true, true},
};

TEST(ClipboardHandover, DataIsFreedOnceNothingOffersItAndNeverTwice)
{
    for (const Platform &platform : platforms) {
        SCOPED_TRACE(platform.name);
        Clipboard clipboard(platform.clipboardFrees);
        QPointer<QMimeData> first, second, last;
        {
            ClipboardHandover handover([&clipboard](QMimeData *data) { clipboard.Take(data); },
                                       platform.selectionEndsWithProgram);
            auto data = std::make_unique<QMimeData>();
            first = data.get();
            handover.Hand(std::move(data));
            EXPECT_EQ(clipboard.Held(), first.data());

            data = std::make_unique<QMimeData>();
            second = data.get();
            handover.Hand(std::move(data));
            EXPECT_FALSE(first) << "the data replaced lives on";
            ASSERT_TRUE(second) << "the data offered is gone";
            EXPECT_EQ(clipboard.Held(), second.data());

            handover.Clear();
            EXPECT_FALSE(second) << "the data cleared lives on";
            EXPECT_EQ(clipboard.Held(), nullptr);

            data = std::make_unique<QMimeData>();
            last = data.get();
            handover.Hand(std::move(data));
        }
        // Where the selection would end with the program anyway, the
        // clipboard is cleared at the end; elsewhere it keeps the data.
        EXPECT_EQ(bool(last), !platform.selectionEndsWithProgram);
        EXPECT_EQ(clipboard.Held(), platform.selectionEndsWithProgram ? nullptr : last.data());
    }
}

}  // namespace
