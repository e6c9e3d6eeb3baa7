// A hint shows as the plain text it holds, even where it looks like markup.
#include "panel/plainhint.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(PlainHint, MarkupShowsAsItsCharacters)
{
    EXPECT_EQ(PlainHint(QStringLiteral("/home/ann/")), QStringLiteral("/home/ann/"));
    QString hint = PlainHint(QStringLiteral("/tmp/<b>x</b>/"));
    EXPECT_TRUE(Qt::mightBeRichText(hint));
    EXPECT_TRUE(hint.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_FALSE(hint.contains(QStringLiteral("<b>")));
}

}  // namespace
