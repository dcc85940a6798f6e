// The non-modal help window behind Help > How to play.
#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

class TDlgHowToPlay final : public QDialog {
    Q_OBJECT
public:
    explicit TDlgHowToPlay(QWidget* owner);

    QLabel* Text = nullptr;
    QScrollArea* Scroll = nullptr;
    // Each piece's letter, drawn small, with its name.
    QLabel* Legend[12] = {};
    QLabel* LegendTitle = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Words the page in the language of the moment.
    void Word();
    // The keys of the owner's menu item of that object name, "Ctrl+Y</b> or <b>Ctrl+Shift+Z".
    QString Keys(const char* action) const;
};
