// Qt's events on the client area, translated into the window's handlers.
#include "ui/ClientArea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/main.h"

using pento::TMouseButton;

namespace {

const QColor clBtnFace(240, 240, 240);

// Coordinates that no screen has are pinned, so the model's arithmetic stays small.
int ClientCoordinate(qreal v)
{
    return static_cast<int>(qBound<qreal>(-1e6, v, 1e6));
}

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

TClientArea::TClientArea(TFormPento* form) : QWidget(form), form(form)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, clBtnFace);
    setPalette(p);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    form->FormPaint(painter, event->rect());
}

void TClientArea::mousePressEvent(QMouseEvent* event)
{
    TMouseButton b;
    if (ToMouseButton(event->button(), b))
        form->FormMouseDown(form, b, false, ClientCoordinate(event->position().x()), ClientCoordinate(event->position().y()));
}

// Qt reports the second press of a double click as its own event.
void TClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    TMouseButton b;
    if (ToMouseButton(event->button(), b))
        form->FormMouseDown(form, b, true, ClientCoordinate(event->position().x()), ClientCoordinate(event->position().y()));
}

void TClientArea::mouseMoveEvent(QMouseEvent* event)
{
    form->FormMouseMove(form, ClientCoordinate(event->position().x()), ClientCoordinate(event->position().y()));
}

void TClientArea::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        form->FormKeyDown(form, pento::VK_ESCAPE);
    else
        QWidget::keyPressEvent(event);
}

// The bars lie inside the client area, along its top and bottom edges.
void TClientArea::resizeEvent(QResizeEvent*)
{
    form->LayOutBars();
}
