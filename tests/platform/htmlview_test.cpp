// The HTML view ("DISPLAYCLASS") fed as the almanac and chart pages feed it.
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QWheelEvent>

#include "control_dialog.h"
#include "platform/htmlview.h"
#include "platform/testing.h"

namespace ctltest {
namespace {

// Part of a day's almanac page, in the pieces a caller may add.
const char16_t* const kAlmanacPieces[] = {
    u"<font size = 1><b><font color=#0000FF>Thứ sáu, ngày 20 tháng 1 năm 1984 (18/12đ)</b></font><br>",
    u"<font color=#000000>Ngày Canh Thìn tháng Ất Sửu năm Quý Hợi Sao +Tâm trực Bình</font><br>",
    u"<font color=#FF0000><b>Sao tốt: </b><b>Thiên Đức</b>, Nguyệt Không.</font><br>",
    u"<font color=#000080><b>Sao xấu: </b>Thiên Cương.</font></font><br>",
    u"<table width = 100% cellpadding=0><tr><td><font color=#009900>Mệnh</font></td><td>Thân</td></tr></table>",
};

class HtmlViewTest : public ControlDialogTest {
 protected:
  QTextBrowser* View() const { return qobject_cast<QTextBrowser*>(test::WidgetOf(Item(kHtml))); }
  QTextDocument* Page() const { return View()->document(); }
  void Show(const std::vector<std::u16string>& pieces) const {
    Send(kHtml, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u""));
    for (const auto& piece : pieces) Send(kHtml, DTM_ADDTEXTW, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
    Send(kHtml, DTM_ENDOFSOURCE);
  }
  // Character format of the text fragment that contains `word`.
  QTextCharFormat FormatOf(const QString& word) const {
    for (QTextBlock block = Page()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().text().contains(word)) return it.fragment().charFormat();
      }
    }
    ADD_FAILURE() << "no fragment with " << word.toStdString();
    return {};
  }
  static int SizeAdjustment(const QTextCharFormat& f) {
    return f.property(QTextFormat::FontSizeAdjustment).toInt();
  }
};

TEST_F(HtmlViewTest, PiecesShowOnlyAtTheEndOfTheSource) {
  Send(kHtml, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u""));
  EXPECT_TRUE(Page()->toPlainText().isEmpty());
  for (const char16_t* piece : kAlmanacPieces) {
    EXPECT_TRUE(Send(kHtml, DTM_ADDTEXTW, FALSE, reinterpret_cast<LPARAM>(piece)));
  }
  EXPECT_TRUE(Page()->toPlainText().isEmpty());
  EXPECT_TRUE(Send(kHtml, DTM_ENDOFSOURCE));
  EXPECT_EQ(Page()->toPlainText(),
            QString::fromUtf16(u"Thứ sáu, ngày 20 tháng 1 năm 1984 (18/12đ)\n"
                               u"Ngày Canh Thìn tháng Ất Sửu năm Quý Hợi Sao +Tâm trực Bình\n"
                               u"Sao tốt: Thiên Đức, Nguyệt Không.\n"
                               u"Sao xấu: Thiên Cương.\n"
                               u"\nMệnh\nThân\n"));

  // An empty text clears the page at once.
  Send(kHtml, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u""));
  EXPECT_TRUE(Page()->toPlainText().isEmpty());
}

TEST_F(HtmlViewTest, BoldColoursSizesAndTablesSurvive) {
  Show({kAlmanacPieces, kAlmanacPieces + std::size(kAlmanacPieces)});
  const QTextCharFormat header = FormatOf(QString::fromUtf16(u"Thứ sáu"));
  EXPECT_EQ(header.fontWeight(), QFont::Bold);
  EXPECT_EQ(header.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(SizeAdjustment(header), -2);  // font size 1

  const QTextCharFormat names = FormatOf(QString::fromUtf16(u"Canh Thìn"));
  EXPECT_EQ(names.fontWeight(), QFont::Normal);
  EXPECT_EQ(names.foreground().color(), QColor(0, 0, 0));
  // Still inside "<font size = 1>" although the header closed its tags
  // crosswise, as a browser reads it.
  EXPECT_EQ(SizeAdjustment(names), -2);

  EXPECT_EQ(FormatOf(QString::fromUtf16(u"Sao tốt")).fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatOf(QString::fromUtf16(u"Sao tốt")).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(FormatOf(QString::fromUtf16(u"Nguyệt Không")).fontWeight(), QFont::Normal);
  EXPECT_EQ(FormatOf(QString::fromUtf16(u"Thiên Cương")).foreground().color(), QColor(0, 0, 128));
  EXPECT_EQ(FormatOf(QString::fromUtf16(u"Mệnh")).foreground().color(), QColor(0, 153, 0));
  EXPECT_EQ(SizeAdjustment(FormatOf(QString::fromUtf16(u"Thân"))), 0);  // after the last "</font>"

  int tables = 0;
  for (QTextBlock block = Page()->begin(); block.isValid(); block = block.next()) {
    if (auto* table = qobject_cast<QTextTable*>(QTextCursor(block).currentTable())) {
      ++tables;
      EXPECT_EQ(table->columns(), 2);
      EXPECT_EQ(table->rows(), 1);
      break;
    }
  }
  EXPECT_EQ(tables, 1);
}

struct NestingCase {
  const char16_t* source;
  const char16_t* word;
  int weight;
  int sizeAdjustment;
};

TEST_F(HtmlViewTest, CrosswiseEndTagsCloseAsInABrowser) {
  const NestingCase cases[] = {
      {u"<font size=1><b>a</font>z</b>", u"z", QFont::Bold, 0},            // the font ends, bold goes on
      {u"<b><i>a</b>z</i>", u"z", QFont::Normal, 0},                       // italic goes on
      {u"<font size=1><b><font color=red>a</b></font>z</font>", u"z", QFont::Normal, -2},
      {u"</b>z", u"z", QFont::Normal, 0},                                  // stray end tag dropped
      {u"<B>a</b>z", u"z", QFont::Normal, 0},                              // case does not matter
  };
  for (const NestingCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.source).toStdString());
    Show({c.source});
    const QTextCharFormat f = FormatOf(QString::fromUtf16(c.word));
    EXPECT_EQ(f.fontWeight(), c.weight);
    EXPECT_EQ(SizeAdjustment(f), c.sizeAdjustment);
  }
  Show({u"<b><i>a</b>z</i>"});
  EXPECT_TRUE(FormatOf(QString::fromUtf16(u"z")).fontItalic());
}

// A small line that wraps and ends with a break written after its end tags
// keeps one line height: its last line has no gap above it.
TEST_F(HtmlViewTest, AWrappedSmallLineKeepsItsLineHeight) {
  const std::u16string names = u"Hoặc tinh, Thổ Phủ, Nguyệt Yếm, Hỏa Tai, Thiên Cương, Tiểu Hao, Đại Hao, Cửu Không.";
  for (const std::u16string& close : {std::u16string(u"</font></font><br>"), std::u16string(u"</font><br></font>")}) {
    SCOPED_TRACE(QString::fromStdU16String(close).toStdString());
    Show({u"<font size = 1><font color=#000080><b>Sao xấu: </b>" + names + close, u"Tiếp theo"});
    const QTextBlock block = Page()->findBlock(0);
    ASSERT_TRUE(block.text().contains(QStringLiteral("Sao xấu")));
    const QTextLayout* layout = block.layout();
    const int next = static_cast<int>(block.text().indexOf(QStringLiteral("Tiếp theo")));
    ASSERT_GT(next, 0);
    int smallLines = 0;
    while (smallLines < layout->lineCount() && layout->lineAt(smallLines).textStart() < next) ++smallLines;
    ASSERT_GE(smallLines, 2) << "the line must wrap in the view";
    for (int i = 1; i < smallLines; ++i)
      EXPECT_NEAR(layout->lineAt(i).height(), layout->lineAt(0).height(), 0.5) << "line " << i;
  }
}

TEST_F(HtmlViewTest, PlainTextIsShownAsWritten) {
  Send(kHtml, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u""));
  Send(kHtml, DTM_ADDTEXTW, TRUE, reinterpret_cast<LPARAM>(u"<b>không đậm</b>\nhai dòng"));
  Send(kHtml, DTM_ENDOFSOURCE);
  EXPECT_EQ(Page()->toPlainText(), QString::fromUtf16(u"<b>không đậm</b>\nhai dòng"));
  EXPECT_EQ(FormatOf(QString::fromUtf16(u"không")).fontWeight(), QFont::Normal);
}

TEST_F(HtmlViewTest, AcceptsTheTextSmoothingSetting) {
  EXPECT_TRUE(Send(kHtml, DTM_ENABLECLEARTYPE, 0, 0));
  EXPECT_EQ(DTM_ENABLECLEARTYPE, 1138u);
}

TEST_F(HtmlViewTest, ScrollsWithKeysWheelAndDrag) {
  std::u16string page;
  for (int i = 0; i < 80; ++i) page += u"<b>Dòng</b> số " + QString::number(i).toStdU16String() + u"<br>";
  Show({page});
  QScrollBar* bar = View()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), 0);

  SetFocus(Item(kHtml));
  test::PumpEvents();
  test::SendKey(VK_DOWN);
  const int afterKey = bar->value();
  EXPECT_GT(afterKey, 0);
  test::SendKey(VK_NEXT);
  EXPECT_GT(bar->value(), afterKey);
  test::SendKey(VK_HOME);
  EXPECT_EQ(bar->value(), 0);

  QWidget* area = View()->viewport();
  const QPointF centre(area->width() / 2.0, area->height() / 2.0);
  QWheelEvent wheel(centre, area->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(area, &wheel);
  EXPECT_GT(bar->value(), 0);

  // The page follows the pen: dragging up by 40 pixels scrolls down by 40.
  bar->setValue(0);
  auto mouse = [&](QEvent::Type type, int y, Qt::MouseButtons buttons) {
    const QPointF at(centre.x(), y);
    QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
  };
  mouse(QEvent::MouseButtonPress, 60, Qt::LeftButton);
  mouse(QEvent::MouseMove, 40, Qt::LeftButton);
  mouse(QEvent::MouseMove, 20, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 20, Qt::NoButton);
  EXPECT_EQ(bar->value(), 40);
}

}  // namespace
}  // namespace ctltest
