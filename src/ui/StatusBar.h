// The status bar along the bottom of the client area: hints and messages at
// its left, its own sections at its right.
#pragma once

#include <functional>

#include <QLabel>
#include <QStatusBar>

class TStatusBar final : public QStatusBar {
public:
    // `relayout` hears that a section's text changed, so the bar may need another height.
    TStatusBar(QWidget* parent, std::function<void()> relayout);

    // One line high, or as many lines as its sections' texts take at that width.
    int HeightFor(int width);
    // Shows a hint or a message unless it shows it already.
    void SetStatus(const QString& text);
    // The challenge's code, or nothing at all without one.
    void ShowChallenge(const QString& text);
    void ShowNote(const QString& text);
    // What the store says, or nothing at all.
    void ShowStoreNote(const QString& text);

    // The code of the challenge on the board.
    QLabel* LabelChallenge = nullptr;
    // The time on this board, while Show timer is on.
    QLabel* LabelTimer = nullptr;
    // What the store says: writes that wait, a file set aside.
    QLabel* LabelStore = nullptr;
    // The section of notes: solved, ways to finish.
    QLabel* LabelFinish = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> relayout;
};
