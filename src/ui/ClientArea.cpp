// Qt's events on the client area, translated into the window's handlers.
#include "ui/ClientArea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

using pento::TMouseButton;

namespace {

// Turns Qt's paint, mouse, key and resize events into calls on TClientEvents, with buttons, keys
// and modifiers rewritten as the model's own values. The client area names its window as the
// sender and passes on the exposed rectangle, while the layer above it paints the carried piece
// and takes neither mouse nor focus. Both widgets hold a reference to the handlers, which must
// stay valid as long as events can arrive.
const QColor clBtnFace(240, 240, 240);

// Coordinates that no screen has are pinned, so the model's arithmetic stays small.
int ClientCoordinate(qreal v)
{
    // Bounded before the cast, as converting a value outside int's range is undefined: 2.5e9
    // becomes 1000000. The cast drops the fraction, so 7.9 gives 7.
    return static_cast<int>(qBound<qreal>(-1e6, v, 1e6));
}

// Leaves out untouched when it returns false, so callers may read it only after true. Extra
// buttons, such as back and forward, end here.
bool ToMouseButton(Qt::MouseButton b, TMouseButton& out)
{
    switch (b) {
    case Qt::LeftButton: out = TMouseButton::mbLeft; return true;
    case Qt::RightButton: out = TMouseButton::mbRight; return true;
    case Qt::MiddleButton: out = TMouseButton::mbMiddle; return true;
    default: return false;
    }
}

}  // namespace

TClientArea::TClientArea(QWidget* parent, TClientEvents& events) : QWidget(parent), events(events)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, clBtnFace);
    setPalette(p);
    // Without tracking, Qt reports moves only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The right button then arrives as an ordinary mouse press and raises no context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    events.FormPaint(painter, event->rect());
}

void TClientArea::mousePressEvent(QMouseEvent* event)
{
    TMouseButton b;
    if (ToMouseButton(event->button(), b))
        events.FormMouseDown(window(), b, false, ClientCoordinate(event->position().x()), ClientCoordinate(event->position().y()));
}

// Qt reports the second press of a double click as its own event.
void TClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    TMouseButton b;
    if (ToMouseButton(event->button(), b))
        events.FormMouseDown(window(), b, true, ClientCoordinate(event->position().x()), ClientCoordinate(event->position().y()));
}

void TClientArea::mouseMoveEvent(QMouseEvent* event)
{
    events.FormMouseMove(window(), ClientCoordinate(event->position().x()), ClientCoordinate(event->position().y()));
}

void TClientArea::keyPressEvent(QKeyEvent* event)
{
    int key = 0;
    switch (event->key()) {
    case Qt::Key_Escape: key = pento::VK_ESCAPE; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = pento::VK_RETURN; break;
    case Qt::Key_Space: key = pento::VK_SPACE; break;
    case Qt::Key_Left: key = pento::VK_LEFT; break;
    case Qt::Key_Right: key = pento::VK_RIGHT; break;
    case Qt::Key_Up: key = pento::VK_UP; break;
    case Qt::Key_Down: key = pento::VK_DOWN; break;
    default:
        // Qt's letter keys have the codes of the upper-case letters.
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            key = event->key();
    }
    // The base class ignores the key, so Qt offers it to the parent widget. A key handed to
    // FormKeyDown stays accepted and goes no further.
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers m = event->modifiers();
    pento::TShiftState shift = 0;
    if (m & Qt::ShiftModifier)
        shift |= pento::ssShift;
    if (m & Qt::AltModifier)
        shift |= pento::ssAlt;
    if (m & Qt::ControlModifier)
        shift |= pento::ssCtrl;
    if (m & Qt::MetaModifier)
        shift |= pento::ssMeta;
    events.FormKeyDown(window(), key, shift);
}

// The bars and the carried piece's layer lie inside the client area.
void TClientArea::resizeEvent(QResizeEvent*)
{
    events.LayOutBars();
}

TCarriedLayer::TCarriedLayer(QWidget* parent, TClientEvents& events) : QWidget(parent), events(events)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TCarriedLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    events.PaintCarriedLayer(painter);
}
