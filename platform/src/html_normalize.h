// Mends the nesting of inline formatting tags in HTML source the way web
// browsers read it, so that the rich-text renderer sees properly nested
// markup: "<font size=1><b><font color=red>x</b></font>y</font>" leaves "y"
// small, as a browser shows it.
#pragma once

#include <QString>

namespace plat::detail {

// An end tag of b, i, u, font, span, strong or em that closes an element
// below others of these kinds first closes the ones above it and reopens
// them afterwards; an end tag with no open element is dropped. Other markup
// and text pass unchanged.
QString NormalizeInlineNesting(const QString& html);

// A line break written right after end tags of inline formatting ("small
// text</font><br>") is moved before them, so that it takes the size of the
// text it ends: the rich-text renderer would otherwise give that text's last
// line the height of the surrounding (larger) size, a gap above it.
QString KeepLineBreaksWithTheirText(const QString& html);

}  // namespace plat::detail
