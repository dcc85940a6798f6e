// Piece buttons for the toolbar.
#include "ui/ToolButton.h"

#include <QMouseEvent>

TToolButton::TToolButton(TToolBar* owner) : QToolButton(owner)
{
    owner->components.push_back(this);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TToolButton::SetDown(bool down)
{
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
    QToolButton::mouseReleaseEvent(event);
    // A press that ends off the button is no click: show it as the game holds it.
    if (isDown() != held)
        setDown(held);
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
