// Drawing of pictures, buttons, lists, progress bars, help panes and rich edits line by line.
#include "qt/QtPaint.h"

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/RichEditControl.h"
#include "platform/System.h"
#include "qt/QtFaces.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace platform::qt {

namespace {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

constexpr int kRadioLabelPixels = 11;
constexpr int kCellTextPixels = 13;   // keys of two rows are labelled in the size of the others

bool IsTamilChar(QChar c) { return c.unicode() >= 0x0B80 && c.unicode() <= 0x0BFF; }

// Text laid out with its Tamil letters in the Tamil face and the rest in `font` (a Latin face has no
// Tamil shaping), one line, or wrapped to `width` when it is above 0; lines centred when asked.
// Returns the height used.
qreal LayOutMixed(QTextLayout& layout, const QFont& font, qreal width, bool centred)
{
    QString text = layout.text();
    if (text.contains(QChar('\n'))) {
        text.replace(QChar('\n'), QChar::LineSeparator);
        layout.setText(text);
    }
    QFont tamil = font;
    tamil.setFamily(TamilFamily());
    tamil.setFamilies({TamilFamily()});
    QList<QTextLayout::FormatRange> ranges;
    for (int i = 0; i < text.size();) {
        if (!IsTamilChar(text[i])) {
            ++i;
            continue;
        }
        // Blanks and signs after Tamil letters take their script when the text is shaped: they go in
        // the Tamil face too. So do those at the start of a text that begins with Tamil.
        int start = i;
        if (std::all_of(text.begin(), text.begin() + i, [](QChar c) { return !c.isLetterOrNumber(); }))
            start = 0;
        int end = i + 1;
        while (end < text.size() && (IsTamilChar(text[end]) || !text[end].isLetterOrNumber()))
            ++end;
        i = start;
        QTextLayout::FormatRange range;
        range.start = i;
        range.length = end - i;
        range.format.setFont(tamil);
        ranges.push_back(range);
        i = end;
    }
    layout.setFont(font);
    layout.setFormats(ranges);
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width > 0 ? width : 100000);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    if (centred) {
        qreal widest = 0;
        for (int i = 0; i < layout.lineCount(); ++i)
            widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
        const qreal box = width > 0 ? width : widest;
        for (int i = 0; i < layout.lineCount(); ++i) {
            QTextLine line = layout.lineAt(i);
            line.setPosition(QPointF((box - line.naturalTextWidth()) / 2, line.position().y()));
        }
    }
    return y;
}


// A caption that fits the rectangle: one line as large as up to 60% of its height allows (or up to
// `pixels` when given), or, for a long caption in a tall rectangle, wrapped lines.
void DrawFittedText(QPainter& painter, const QRect& rect, const QString& text, const QString& family, QColor ink,
                    int pixels = 0)
{
    if (text.isEmpty() || rect.width() <= 2 || rect.height() <= 2)
        return;
    const QRect inner = rect.adjusted(2, 1, -2, -1);
    QFont font(family);
    font.setBold(true);
    painter.setPen(ink);
    // A low button (the farewell's Quit, 11 pixels) takes nearly its whole height.
    const int largest = pixels > 0 ? pixels : rect.height() < 16 ? std::max(6, rect.height() - 2) : std::max(6, rect.height() * 6 / 10);
    auto fitting = [&](QFont& f) { return FittedPixelSize(text, f, largest, inner.width()); };
    int size = fitting(font);
    if (size < 10 && size < largest) {
        // Too narrow for bold letters of a readable size: the regular weight is narrower.
        QFont regular = font;
        regular.setBold(false);
        const int regularSize = fitting(regular);
        if (regularSize > size) {
            font = regular;
            size = regularSize;
        }
    }
    if (size < 10 && rect.height() >= 30) {
        for (int wrapped = std::min(18, rect.height() * 4 / 10); wrapped >= 7; --wrapped) {
            font.setPixelSize(wrapped);
            QTextLayout layout(text);
            const qreal height = LayOutMixed(layout, font, inner.width(), true);
            bool fits = height <= inner.height();
            for (int i = 0; fits && i < layout.lineCount(); ++i)
                fits = layout.lineAt(i).naturalTextWidth() <= inner.width();
            if (fits) {
                layout.draw(&painter, QPointF(inner.left(), inner.top() + (inner.height() - height) / 2));
                return;
            }
        }
    }
    font.setPixelSize(size);
    QTextLayout layout(text);
    const qreal height = LayOutMixed(layout, font, 0, true);
    const qreal width = MixedTextWidth(text, font);
    layout.draw(&painter, QPointF(rect.left() + (rect.width() - width) / 2, rect.top() + (rect.height() - height) / 2));
}

// visible: the lines that fit in the control, when known; the thumb then stands for them.
void DrawScrollBar(QPainter& painter, const QRect& control, int first, int count, int visible = -1)
{
    const QRect bar(control.right() - kScrollBarWidth + 1, control.top(), kScrollBarWidth, control.height());
    painter.fillRect(bar, QColor(230, 230, 230));
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    if (count <= 1 || (visible >= 0 && first == 0 && count <= visible))
        return;
    const int thumbHeight = visible > 0 ? std::clamp(bar.height() * visible / count, 10, bar.height())
                                        : std::max(10, bar.height() / std::max(1, count / 4 + 1));
    const int travel = bar.height() - thumbHeight;
    const int last = visible > 0 ? std::max(1, count - visible) : std::max(1, count - 1);
    const int y = bar.top() + travel * std::clamp(first, 0, last) / last;
    painter.fillRect(QRect(bar.left() + 2, y, bar.width() - 4, thumbHeight), QColor(150, 150, 150));
}

void PaintRichEdit(QPainter& painter, RichEditControl& edit, const QRect& rect)
{
    const RichEditModel& model = edit.Model();
    painter.fillRect(rect, ToQColor(model.GetBackgroundColor()));
    if (edit.Styles() & kBorder) {
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    const Rect format = edit.GetRect();
    const QPoint origin(rect.left() + format.left - edit.HorizontalOffset(), rect.top() + format.top);
    painter.save();
    painter.setClipRect(rect);
    const std::string_view text = model.GetText();
    const CharRange sel = model.GetSel();
    const bool focused = edit.HasFocus();
    const int lines = model.GetLineCount();
    for (int line = model.GetFirstVisibleLine(); line < lines; ++line) {
        const LineBox box = model.GetLineBox(line);
        if (box.top > rect.height())
            break;
        const std::vector<int> xs = model.GetLineCharX(line);
        int pos = box.start;
        while (pos < box.end) {
            if (text[static_cast<std::size_t>(pos)] == '\n')
                break;
            // A run: characters of one format on this line.
            const CharFormat format = model.CharFormatAt(pos);
            int end = pos + 1;
            while (end < box.end && text[static_cast<std::size_t>(end)] != '\n' && model.CharFormatAt(end) == format)
                ++end;
            const FaceChoice face = ChooseFace(format.faceName);
            const int pixels = std::max(6, format.height / 15);
            painter.setFont(MakeFont(face, pixels, format.effects & kCharEffectBold, format.effects & kCharEffectItalic));
            const int raise = format.offset / 15;
            const std::string_view run = text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(end - pos));
            for (const TextPiece& piece : SplitFontText(run, face)) {
                const int first = pos + static_cast<int>(piece.start);
                const int last = first + static_cast<int>(piece.length);
                const int x0 = xs[static_cast<std::size_t>(std::clamp(first - box.start, 0, static_cast<int>(xs.size()) - 1))];
                const int x1 = xs[static_cast<std::size_t>(std::clamp(last - box.start, 0, static_cast<int>(xs.size()) - 1))];
                const bool selected = focused && first >= sel.min && first < sel.max;
                QColor ink = ToQColor(format.color);
                if (selected) {
                    painter.fillRect(QRect(origin.x() + x0, origin.y() + box.top, std::max(1, x1 - x0), box.height),
                                     QColor(0, 0, 128));
                    ink = Qt::white;
                }
                painter.setPen(ink);
                painter.drawText(QPoint(origin.x() + x0, origin.y() + box.top + box.baseline - raise), piece.text);
            }
            pos = end;
        }
    }
    if (focused && !model.IsCaretHidden() && edit.IsCaretShown() && sel.min == sel.max && !model.IsReadOnly()) {
        const Point caret = model.GetCaretPos();
        const LineBox box = model.GetLineBox(model.LineFromChar(model.GetCaret()));
        painter.fillRect(QRect(origin.x() + caret.x, origin.y() + caret.y, 1, std::max(box.height, 10)), Qt::black);
    }
    painter.restore();
    if (edit.Styles() & kVScroll) {
        int visible = 0;
        for (int line = model.GetFirstVisibleLine(); line < lines; ++line) {
            const LineBox box = model.GetLineBox(line);
            if (box.top + box.height > rect.height())
                break;
            ++visible;
        }
        DrawScrollBar(painter, rect, model.GetFirstVisibleLine(), lines, visible);
    }
}

void PaintListBox(QPainter& painter, ListBox& list, const QRect& rect)
{
    const CtlColorRequest colors = list.QueryColors(CtlColorKind::ListBox);
    const QColor background = colors.hasBrush ? ToQColor(colors.brush) : QColor(Qt::white);
    painter.fillRect(rect, background);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const FaceChoice face = ChooseFace(list.HasFont() ? list.GetFont().face : std::string("MS Sans Serif"));
    const int itemHeight = list.GetItemHeight();
    painter.setFont(MakeFont(face, std::max(8, itemHeight - 4), list.GetFont().weight >= 600, false));
    painter.save();
    painter.setClipRect(rect.adjusted(1, 1, -1, -1));
    for (int i = list.GetTopIndex(), row = 0; i < list.GetCount(); ++i, ++row) {
        const QRect item(rect.left() + 2, rect.top() + row * itemHeight, rect.width() - 4, itemHeight);
        if (item.top() > rect.bottom())
            break;
        QColor ink = colors.hasTextColor ? ToQColor(colors.textColor) : QColor(Qt::black);
        if (i == list.GetCurSel()) {
            painter.fillRect(item, QColor(0, 0, 128));
            ink = Qt::white;
        } else if (colors.hasTextBackground) {
            painter.fillRect(item, ToQColor(colors.textBackground));
        }
        painter.setPen(ink);
        painter.drawText(item.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         FontTextToQString(list.Items()[static_cast<std::size_t>(i)], face));
    }
    painter.restore();
}

void PaintHelpPane(QPainter& painter, HelpPane& pane, const QRect& rect)
{
    painter.fillRect(rect, QColor(255, 251, 240));
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QString text = QString::fromUtf8(pane.Text().c_str());
    painter.save();
    painter.setClipRect(rect.adjusted(1, 1, -1, -1));
    QFont body(LatinFamily());
    body.setPixelSize(13);
    QFont heading = body;
    heading.setBold(true);
    heading.setPixelSize(15);
    int y = rect.top() + 6 - pane.FirstVisibleLine() * 18;
    const int width = rect.width() - 12 - kScrollBarWidth;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        const bool isHeading = paragraph.startsWith(QStringLiteral("# "));
        const QString shown = isHeading ? paragraph.mid(2) : paragraph;
        painter.setPen(isHeading ? QColor(102, 0, 204) : QColor(Qt::black));
        QTextLayout layout(shown);
        const qreal height = LayOutMixed(layout, isHeading ? heading : body, width, false);
        layout.draw(&painter, QPointF(rect.left() + 6, y));
        y += std::max(static_cast<int>(height + 0.5), 8) + 4;
    }
    painter.restore();
    DrawScrollBar(painter, rect, pane.FirstVisibleLine(), std::max(1, (y - rect.top()) / 18 + pane.FirstVisibleLine()));
}

void PaintControl(QPainter& painter, Window& control, const QPoint* pressedAt)
{
    const Rect r = control.GetRectInParent();
    const QRect rect = ToQRect(r);
    if (auto* edit = dynamic_cast<RichEditControl*>(&control)) {
        PaintRichEdit(painter, *edit, rect);
    } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
        PaintListBox(painter, *list, rect);
    } else if (auto* bitmap = dynamic_cast<BitmapButton*>(&control)) {
        DrawPicture(painter, bitmap->CurrentPicture(), rect, bitmap->IsPressed() && !bitmap->DownPicture());
    } else if (auto* radio = dynamic_cast<BitmapRadio*>(&control)) {
        const int box = std::min(rect.height(), 12);
        const QRect mark(rect.left(), rect.top() + (rect.height() - box) / 2, box, box);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QColor(60, 60, 60));
        painter.setBrush(Qt::white);
        painter.drawEllipse(mark);
        if (radio->GetCheck()) {
            painter.setBrush(QColor(102, 0, 204));
            painter.drawEllipse(mark.adjusted(3, 3, -3, -3));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // One size for every radio label, whatever the height of its rectangle.
        DrawPicture(painter, Resources::Get().FindPicture(radio->GetBitmap()), rect.adjusted(box + 3, 0, 0, 0),
                    false, kRadioLabelPixels);
    } else if (auto* button = dynamic_cast<Button*>(&control)) {
        painter.fillRect(rect, button->IsPressed() ? QColor(200, 200, 200) : QColor(230, 230, 230));
        painter.setPen(QColor(90, 90, 90));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        DrawFittedText(painter, rect, QString::fromLatin1(button->GetWindowText().c_str()), LatinFamily(), Qt::black);
    } else if (auto* picture = dynamic_cast<StaticPicture*>(&control)) {
        DrawPicture(painter, picture->GetPicture(), rect, false, 0, pressedAt);
    } else if (auto* bar = dynamic_cast<ProgressBar*>(&control)) {
        int lower = 0, upper = 100;
        bar->GetRange(lower, upper);
        painter.fillRect(rect, Qt::white);
        const int span = std::max(1, upper - lower);
        const int filled = (rect.width() - 2) * (bar->GetPos() - lower) / span;
        painter.fillRect(QRect(rect.left() + 1, rect.top() + 1, std::max(0, filled), rect.height() - 2), QColor(0, 128, 0));
        painter.setPen(QColor(90, 90, 90));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    } else if (auto* pane = dynamic_cast<HelpPane*>(&control)) {
        PaintHelpPane(painter, *pane, rect);
    } else {
        painter.setFont(MakeFont(ChooseFace("MS Sans Serif"), 12, false, false));
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromLatin1(control.GetWindowText().c_str()));
    }
}

void ReplayDisplayList(QPainter& painter, const std::vector<DrawOp>& ops)
{
    for (const DrawOp& op : ops) {
        switch (op.kind) {
        case DrawOp::Kind::StretchPicture: {
            const Resources& res = Resources::Get();
            const Picture* picture = op.picture.empty() ? res.FindPicture(op.pictureNumber) : res.FindPicture(op.picture);
            DrawPicture(painter, picture, ToQRect(op.rect));
            break;
        }
        case DrawOp::Kind::FillRect:
            painter.fillRect(ToQRect(op.rect), ToQColor(op.color));
            break;
        case DrawOp::Kind::Text: {
            const FaceChoice face = ChooseFace(op.font.face);
            const QFont font = MakeFont(face, std::abs(op.font.height), op.font.weight >= 600, op.font.italic);
            painter.setFont(font);
            const QString text = FontTextToQString(op.text, face);
            const QFontMetrics metrics(font);
            if (!op.transparent)
                painter.fillRect(QRect(op.point.x, op.point.y, metrics.horizontalAdvance(text), metrics.height()),
                                 ToQColor(op.background));
            painter.setPen(ToQColor(op.color));
            painter.drawText(QPoint(op.point.x, op.point.y + metrics.ascent()), text);
            break;
        }
        }
    }
}

} // namespace

qreal MixedTextWidth(const QString& text, const QFont& font)
{
    QTextLayout layout(text);
    LayOutMixed(layout, font, 0, false);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return widest;
}

namespace {

// The caption size of the main window's taller buttons (23 pixels high).
constexpr int kReferencePixels = 13;

// FittedPixelSize without the answers kept.
int FitSize(const QString& text, QFont font, int largest, int width);

// Every paint of a window fits each of its captions again (a search repaints the main window as its
// results come in): an answer once found is kept, by everything it depends on. The font's own size
// does not count, as every size tried is set by the fitting.
struct FittedKey {
    QString text;
    QString font;   // the font with its size set to 1
    int largest;
    int width;
    bool operator==(const FittedKey&) const = default;
};

struct FittedKeyHash {
    std::size_t operator()(const FittedKey& k) const
    {
        return qHash(k.text) ^ (qHash(k.font) * 31) ^ (static_cast<std::size_t>(k.largest) << 20) ^
               static_cast<std::size_t>(k.width);
    }
};

std::unordered_map<FittedKey, int, FittedKeyHash>& FittedSizes()
{
    static std::unordered_map<FittedKey, int, FittedKeyHash> sizes;
    return sizes;
}

} // namespace

int FittedPixelSize(const QString& text, QFont font, int largest, int width)
{
    if (largest <= 6)
        return largest;
    std::unordered_map<FittedKey, int, FittedKeyHash>& fitted = FittedSizes();
    QFont sizeless = font;
    sizeless.setPixelSize(1);
    FittedKey key{text, sizeless.toString(), largest, width};
    if (const auto it = fitted.find(key); it != fitted.end())
        return it->second;
    // Captions and boxes are few; a program that drew without end would not grow this without end.
    if (fitted.size() >= 4096)
        fitted.clear();
    const int size = FitSize(text, font, largest, width);
    fitted.emplace(std::move(key), size);
    return size;
}

void ForgetFittedCaptionSizes() { FittedSizes().clear(); }

namespace {

int FitSize(const QString& text, QFont font, int largest, int width)
{
    // Every size tried costs Qt a font of its own, looked up through fontconfig: a tall box (the start
    // picture's caption begins at 157 pixels) would load over a hundred. A text's width grows with its
    // size, give or take a pixel a letter for hinting, so a size more than one above the size whose
    // proportional width is 15 % over the room cannot fit: the width at one size (the largest, or a
    // size the buttons' captions use anyway when the largest is above it) bounds where the scan from
    // the largest down can begin. (On the program's own captions 10 % and one size already hold, the
    // bare proportion does not.)
    const int reference = std::min(largest, kReferencePixels);
    font.setPixelSize(reference);
    const qreal widest = MixedTextWidth(text, font);
    if (reference == largest && widest <= width)
        return largest;
    int size = reference == largest ? largest - 1 : largest;
    if (widest > 0)
        size = std::min(size, static_cast<int>(width * 1.15 * reference / widest) + 1);
    for (; size > 6; --size) {
        qreal at = widest;
        if (size != reference) {
            font.setPixelSize(size);
            at = MixedTextWidth(text, font);
        }
        if (at <= width)
            return size;
    }
    return 6;
}

} // namespace

void DrawPicture(QPainter& painter, const Picture* picture, const QRect& rect, bool pressed, int textPixels,
                 const QPoint* pressedAt)
{
    if (!picture || rect.isEmpty())
        return;
    const QColor face = ToQColor(picture->face);
    if (picture->tile) {
        painter.fillRect(rect, face);
        painter.fillRect(rect, QBrush(face.darker(112), Qt::Dense7Pattern));
        return;
    }
    const bool down = pressed || picture->pressed;
    painter.fillRect(rect, down ? face.darker(115) : face);
    // Decorations (no caption, no cells) get no edges: thin strips would draw as stray lines.
    const bool decoration = picture->caption.empty() && picture->tamilCaption.empty() && picture->cells.empty();
    if (decoration && !picture->framed)
        return;
    if (rect.width() > 4 && rect.height() > 4) {
        painter.setPen(down ? face.darker(160) : face.lighter(140));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(down ? face.lighter(140) : face.darker(160));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    if (picture->framed) {
        painter.setPen(QPen(face.darker(300), 2));
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::NoPen);
    }
    // Cells are in the picture's own pixels, scaled to the rectangle it is drawn in; a caption goes
    // above the highest of them.
    const double sx = picture->size.cx > 0 ? double(rect.width()) / picture->size.cx : 1.0;
    const double sy = picture->size.cy > 0 ? double(rect.height()) / picture->size.cy : 1.0;
    QRect captionRect = rect;
    for (const Picture::Cell& cell : picture->cells) {
        const QRect box(rect.left() + int(cell.rect.left * sx), rect.top() + int(cell.rect.top * sy),
                        std::max(1, int(cell.rect.Width() * sx)), std::max(1, int(cell.rect.Height() * sy)));
        // The key under the held mouse button is drawn down.
        const bool keyDown = pressedAt && box.contains(*pressedAt);
        painter.fillRect(box.adjusted(1, 1, -1, -1), keyDown ? face.darker(125) : face.lighter(108));
        painter.setPen(face.darker(170));
        painter.drawRect(box.adjusted(1, 1, -2, -2));
        const bool cellTamil = !cell.tamilText.empty();
        DrawFittedText(painter, box.adjusted(2, 1, -2, -1).translated(keyDown ? 1 : 0, keyDown ? 1 : 0),
                       QString::fromUtf8(cellTamil ? cell.tamilText.c_str() : cell.text.c_str()),
                       cellTamil ? TamilFamily() : LatinFamily(), ToQColor(picture->ink), kCellTextPixels);
        if (box.top() > rect.top() + 8)
            captionRect.setBottom(std::min(captionRect.bottom(), box.top() - 1));
    }
    const bool tamil = !picture->tamilCaption.empty();
    const QString caption = QString::fromUtf8(tamil ? picture->tamilCaption.c_str() : picture->caption.c_str());
    const QRect shown = down ? captionRect.translated(1, 1) : captionRect;
    DrawFittedText(painter, shown, caption, tamil ? TamilFamily() : LatinFamily(), ToQColor(picture->ink), textPixels);
    if (picture->struck) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(200, 0, 0), std::max(1.5, shown.height() / 10.0)));
        const QRect mark = shown.adjusted(shown.width() / 5, shown.height() / 5, -shown.width() / 5, -shown.height() / 5);
        painter.drawLine(mark.bottomLeft(), mark.topRight());
        painter.restore();
    }
}

void PaintTopLevel(QPainter& painter, Window& topLevel, const QPoint* pressedAt)
{
    const QRect client = ToQRect(topLevel.GetClientRect());
    const CtlColorRequest colors = topLevel.QueryColors(CtlColorKind::Dialog);
    painter.fillRect(client, colors.hasBrush ? ToQColor(colors.brush) : QColor(236, 233, 216));
    topLevel.SendPaint();
    if (!System::Get().FromHandle(topLevel.Handle()))
        return;
    ReplayDisplayList(painter, topLevel.DisplayList());
    // Template order: a later control is painted over an earlier one it overlaps (the start pictures
    // over the empty meaning view), while clicks go to the earlier one.
    std::vector<Window*> painted;
    for (Window* child : topLevel.Children()) {
        Window& control = *child;
        if (!control.IsVisibleFlag() || !control.Exists())
            continue;
        painter.save();
        painter.setClipRect(ToQRect(control.GetRectInParent()));
        PaintControl(painter, control, pressedAt);
        painter.restore();
        painted.push_back(child);
    }
    // A list shown over later controls (the recent-word lists over the meaning view) is drawn on top
    // again, as the clicks there already reach it.
    for (std::size_t i = 0; i < painted.size(); ++i) {
        if (!dynamic_cast<ListBox*>(painted[i]))
            continue;
        const Rect r = painted[i]->GetRectInParent();
        bool covered = false;
        for (std::size_t k = i + 1; k < painted.size() && !covered; ++k) {
            const Rect o = painted[k]->GetRectInParent();
            covered = o.left < r.right && r.left < o.right && o.top < r.bottom && r.top < o.bottom;
        }
        if (!covered)
            continue;
        painter.save();
        painter.setClipRect(ToQRect(r));
        PaintControl(painter, *painted[i], pressedAt);
        painter.restore();
    }
    // The thin border of a bordered window without a caption bar (the screen's frame is not drawn).
    if (topLevel.Styles() & (kDlgBorder | kDlgModalFrame)) {
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(client.adjusted(0, 0, -1, -1));
    }
}

} // namespace platform::qt
