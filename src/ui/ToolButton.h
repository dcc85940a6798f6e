// Toolbar buttons that can be held down, and a toolbar that lists the buttons it owns.
#pragma once

#include <vector>

#include <QToolBar>
#include <QToolButton>

class TToolBar;

// A push button whose Down state holds it pressed until set otherwise; a
// click releases it before the click is reported.
class TToolButton : public QToolButton {
    Q_OBJECT
public:
    // The toolbar owns the button and lists it after those created before.
    explicit TToolButton(TToolBar* owner);
    bool Down() const { return isDown(); }
    void SetDown(bool down);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Drawn greyed, yet still clicked, so that a click can say why nothing moves.
    bool Locked() const { return locked; }
    void SetLocked(bool on);

signals:
    void MouseMoved(QObject* sender);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool locked = false;
    // The state the game holds the button in; Qt's own pressed flag also
    // follows a press dragged on and off the button.
    bool held = false;
};

class TToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TToolBar(QWidget* parent);
    int ComponentCount() const { return static_cast<int>(components.size()); }
    // The owned button number i, in creation order; null outside the range.
    TToolButton* Components(int i) const;

private:
    friend class TToolButton;
    std::vector<TToolButton*> components;
};
