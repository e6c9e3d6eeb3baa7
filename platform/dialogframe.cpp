#include "platform/dialogframe.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// What a title needs in the title bar: its text in a bold face (window
// managers' title fonts are bold by custom) and room for the close button
// and the borders either side.
int TitleBarWidth(const QMessageBox &box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height();
}

}  // namespace

void FrameMessageBox(QMessageBox &box)
{
    box.setWindowFlags(DialogWindowFlags);
    // A message box sizes itself to its text and buttons whenever it
    // shows; a spacer below them keeps it as wide as its title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}
