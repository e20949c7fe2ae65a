/*
 * Tests the help window. The English interface (language 0) gets an apology through the callback
 * before the window is shown. Each context number opens its page of the embedded help. Every href
 * in the bundled pages points to an existing resource and anchor. Building a HelpWindow first
 * registers the document, which the resource reads depend on.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "table/help/help_window.h"
#include "words/dialog_kit.h"

namespace ruzaduvo::table {
namespace {

TEST(Help, TheEnglishInterfaceGetsTheApologyFirst) {
  // Only language 0 should get the message; the other indices check that nothing is shown for
  // them.
  for (int language : {0, 1, 2, 5, 9}) {
    SCOPED_TRACE(language);
    HelpWindow window(language, 1);
    std::vector<QString> shown;
    bool windowWasVisible = true;
    // The callback records each message and whether the window was already visible then, which
    // proves the apology comes before the window appears.
    OpenHelp(window, language, 1, [&](QWidget*, const QString& text) {
      shown.push_back(text);
      windowWasVisible = window.isVisible();
    });
    if (language == 0) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0], "Excuse!\nThe file of the help is not translated to the English language.");
      EXPECT_FALSE(windowWasVisible);
    } else {
      EXPECT_TRUE(shown.empty());
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), dialogs::Word("Help", language));
  }
}

TEST(Help, EachContextNumberOpensItsTopic) {
  const struct {
    int context;
    const char* page;
    const char* heading;
  } cases[] = {{1, "menu.html", "Главное меню"}, {2, "table.html", "Игровой стол"}, {5, "rules.html", "Снос карт в криб"},
               {0, "index.html", "Содержание"}, {7, "index.html", "Содержание"}};
  HelpWindow window(1, 1);
  // Contexts 0 and 7 have no topic of their own and both fall back to index.html with its contents
  // heading.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    OpenHelp(window, 1, c.context, {});
    EXPECT_EQ(window.Browser()->source().fileName(), c.page);
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QString::fromUtf8(c.heading)));
  }
  // Topic 5 also carries the fragment "discard", so the rules page opens at that anchor.
  EXPECT_EQ(HelpTopic(5).fragment(), "discard");
}

// Every link of the document leads to a page and anchor it holds.
TEST(Help, EveryLinkOfTheDocumentResolves) {
  HelpWindow window(1, 1);  // registers the document
  const QStringList pages = {"index.html", "rules.html", "table.html", "menu.html", "options.html", "lan.html"};
  // Group 1 is the page part, which excludes '#', ':' and quotes, so links containing a colon
  // never match and are skipped; group 2 is the optional anchor. For example,
  // href="rules.html#discard" gives "rules.html" and "discard", and href="#top" gives an empty
  // page part.
  const QRegularExpression link("href=\"([^\"#:]*)(?:#([^\"]*))?\"");
  for (const QString& page : pages) {
    QFile file(":/help/" + page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      // An empty page part is an anchor on the same page.
      const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
      QFile linked(":/help/" + target);
      ASSERT_TRUE(linked.open(QIODevice::ReadOnly)) << page.toStdString() << " -> " << target.toStdString();
      if (!m.captured(2).isEmpty()) {
        // Anchors are looked for only as name="..." attributes; an id attribute would not satisfy
        // this check.
        EXPECT_TRUE(QString::fromUtf8(linked.readAll()).contains("name=\"" + m.captured(2) + "\""))
            << page.toStdString() << " -> " << m.captured(0).toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace ruzaduvo::table
