// The window's status bar: its sections, and its height for their texts.
#include "ui/StatusBar.h"

#include <algorithm>

#include <QEvent>
#include <QLayout>

#include "pento/Layout.h"

namespace {

// The section of notes: on one line as long as its text where the status
// bar has room for it, else wrapped onto more lines; the status bar grows
// for them.
class TNoteLabel final : public QLabel {
public:
    explicit TNoteLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }
    // The text's width on one line: QLabel's hint for wrapped text is a
    // narrower block of lines.
    QSize sizeHint() const override
    {
        const QSize line = fontMetrics().size(0, text());
        const QMargins m = contentsMargins();
        return {line.width() + m.left() + m.right() + 2 * margin(), line.height() + m.top() + m.bottom() + 2 * margin()};
    }
};

}  // namespace

TStatusBar::TStatusBar(QWidget* parent, std::function<void()> relayout) : QStatusBar(parent), relayout(std::move(relayout))
{
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(true);
    setGeometry(0, pento::TLayout::MinClientHeight - pento::TLayout::StatusBarHeight, pento::TLayout::MinClientWidth,
                pento::TLayout::StatusBarHeight);
    LabelChallenge = new QLabel(this);
    LabelChallenge->hide();
    addPermanentWidget(LabelChallenge);
    LabelTimer = new QLabel(this);
    LabelTimer->hide();
    addPermanentWidget(LabelTimer);
    LabelStore = new TNoteLabel(this);
    LabelStore->hide();
    addPermanentWidget(LabelStore);
    LabelFinish = new TNoteLabel(this);
    addPermanentWidget(LabelFinish);
}

bool TStatusBar::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QStatusBar::event(event);
}

int TStatusBar::HeightFor(int width)
{
    int height = pento::TLayout::StatusBarHeight;
    if (QLayout* bar = layout()) {
        bar->activate();
        height = std::max(height, bar->heightForWidth(width));
    }
    return height;
}

void TStatusBar::SetStatus(const QString& text)
{
    if (currentMessage() != text)
        showMessage(text);
}

void TStatusBar::ShowChallenge(const QString& text)
{
    if (LabelChallenge->text() != text)
        LabelChallenge->setText(text);
    LabelChallenge->setVisible(!text.isEmpty());
}

void TStatusBar::ShowNote(const QString& text)
{
    if (LabelFinish->text() != text)
        LabelFinish->setText(text);
}

void TStatusBar::ShowStoreNote(const QString& text)
{
    if (LabelStore->text() != text)
        LabelStore->setText(text);
    LabelStore->setVisible(!text.isEmpty());
}
