// The non-modal help window behind Help > How to play.
#pragma once

#include <QDialog>

class QLabel;

class TDlgHowToPlay final : public QDialog {
    Q_OBJECT
public:
    explicit TDlgHowToPlay(QWidget* owner);

    QLabel* Text = nullptr;
};
