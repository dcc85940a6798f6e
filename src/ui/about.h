// The modal About box behind Help > About.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TDlgAbout final : public QDialog {
    Q_OBJECT
public:
    explicit TDlgAbout(QWidget* owner);
    ~TDlgAbout() override;

    QPushButton* OKBtn = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Words the box in the language of the moment.
    void Word();
    // Places the lines for their wrapped text and sizes the box to them.
    void LayOut();
};

extern TDlgAbout* DlgAbout;
