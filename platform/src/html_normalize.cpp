#include "html_normalize.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace plat::detail {
namespace {

bool IsInlineFormatting(const QString& name) {
  static const QStringList kNames = {QStringLiteral("b"),    QStringLiteral("i"),
                                     QStringLiteral("u"),    QStringLiteral("font"),
                                     QStringLiteral("span"), QStringLiteral("strong"),
                                     QStringLiteral("em")};
  return kNames.contains(name);
}

struct OpenElement {
  QString name;
  QString startTag;  // as written, to reopen it
};

}  // namespace

QString NormalizeInlineNesting(const QString& html) {
  static const QRegularExpression kTag(QStringLiteral(R"(<\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)[^>]*>)"));
  QString out;
  out.reserve(html.size() + html.size() / 8);
  std::vector<OpenElement> open;
  qsizetype pos = 0;
  for (auto it = kTag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(html).mid(pos, m.capturedStart() - pos);
    pos = m.capturedEnd();
    const bool isEnd = !m.captured(1).isEmpty();
    const QString name = m.captured(2).toLower();
    if (!IsInlineFormatting(name)) {
      out += m.captured(0);
      continue;
    }
    if (!isEnd) {
      open.push_back({name, m.captured(0)});
      out += m.captured(0);
      continue;
    }
    auto found = std::find_if(open.rbegin(), open.rend(),
                              [&](const OpenElement& e) { return e.name == name; });
    if (found == open.rend()) continue;  // nothing to close
    const auto index = static_cast<std::size_t>(std::distance(found, open.rend()) - 1);
    for (std::size_t k = open.size(); k-- > index + 1;) out += QStringLiteral("</") + open[k].name + u'>';
    out += QStringLiteral("</") + name + u'>';
    for (std::size_t k = index + 1; k < open.size(); ++k) out += open[k].startTag;
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
  }
  out += QStringView(html).mid(pos);
  return out;
}

QString KeepLineBreaksWithTheirText(const QString& html) {
  static const QRegularExpression kEndTagsThenBreak(
      QStringLiteral(R"(((?:<\s*/\s*(?:b|i|u|font|span|strong|em)\s*>)+)(<\s*br\s*/?\s*>))"),
      QRegularExpression::CaseInsensitiveOption);
  QString out = html;
  out.replace(kEndTagsThenBreak, QStringLiteral("\\2\\1"));
  return out;
}

}  // namespace plat::detail
