// Piece buttons for the toolbar.
#include "ui/ToolButton.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

// Lets the game hold toolbar buttons pressed or show them greyed while Qt still handles the mouse.
// SetDown records the wanted state in held, and a release compares Qt's own pressed flag with it.
// Each button adds itself to its toolbar's list as it is built, so Components(i) follows creation
// order.
TToolButton::TToolButton(TToolBar* owner) : QToolButton(owner)
{
    owner->components.push_back(this);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TToolButton::SetDown(bool down)
{
    // Set even when the pressed flag already matches, since a release goes back to this value.
    held = down;
    if (isDown() != down)
        setDown(down);
}

void TToolButton::mouseMoveEvent(QMouseEvent* event)
{
    QToolButton::mouseMoveEvent(event);
    event->accept();
    emit MouseMoved(this);
}

void TToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click's direct slots run inside this call, so held already has what they set through
    // SetDown.
    QToolButton::mouseReleaseEvent(event);
    // A press that ends off the button is no click: show it as the game holds it.
    if (isDown() != held)
        setDown(held);
}

void TToolButton::SetLocked(bool on)
{
    if (locked == on)
        return;
    locked = on;
    update();
}

void TToolButton::paintEvent(QPaintEvent* event)
{
    if (!locked) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Cleared in the style option alone; the widget itself stays enabled.
    option.state &= ~QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

TToolBar::TToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_NoMousePropagation);
}

TToolButton* TToolBar::Components(int i) const
{
    return i >= 0 && i < ComponentCount() ? components[static_cast<std::size_t>(i)] : nullptr;
}
