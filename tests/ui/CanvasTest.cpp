// The in-memory canvas the model's pixel tests use must cover exactly the
// pixels the window's canvas paints, rectangle for rectangle.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "pento/PixelCanvas.h"
#include "support/FormDriver.h"
#include "ui/QtCanvas.h"

using support::Rgb;

namespace {

// The side of the square both canvases have. Most rows keep within 0 to 48; the cut ones pass an
// edge on purpose.
constexpr int Size = 48;

// x2 and y2 lie one past the last pixel: {5, 5, 6, 6} is the single pixel (5, 5).
struct TRect {
    int x1, y1, x2, y2;
    pento::TColor pen, brush;
};

}  // namespace

// Lets a list of rectangles travel as a test data column. It has to stand outside the unnamed
// namespace, since the macro specialises a Qt template.
Q_DECLARE_METATYPE(QList<TRect>)

class TCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void samePixels_data();
    void samePixels();
};

void TCanvasTest::samePixels_data()
{
    QTest::addColumn<QList<TRect>>("rects");
    const pento::TColor gray = pento::clGray, red = 0x0000FF, aqua = 0xFFFF00;
    // Outline and fill differ in colour, so an outline painted one pixel off shows as a
    // difference.
    auto one = [&](int x1, int y1, int x2, int y2) { return QList<TRect>{{x1, y1, x2, y2, gray, red}}; };
    QTest::newRow("one pixel") << one(5, 5, 6, 6);
    QTest::newRow("two pixels wide") << one(5, 5, 7, 20);
    QTest::newRow("two pixels high") << one(5, 5, 20, 7);
    // Columns and rows 5 to 7: the outline takes 5 and 7, which leaves (6, 6) for the brush.
    QTest::newRow("three by three: one pixel of fill") << one(5, 5, 8, 8);
    QTest::newRow("a cell of the toolbar icons") << one(13, 13, 18, 18);
    QTest::newRow("a board cell") << one(2, 2, 42, 42);
    QTest::newRow("empty: right edge on the left edge") << one(5, 5, 5, 20);
    QTest::newRow("empty: bottom edge on the top edge") << one(5, 5, 20, 5);
    QTest::newRow("empty: corners swapped") << one(20, 20, 5, 5);
    QTest::newRow("cut by the left and top edges") << one(-3, -10, 4, 4);
    // Of columns 44 to 51 the canvas has 44 to 47. The bottom outline would be row 48, just off
    // it, so no bottom line may show.
    QTest::newRow("cut by the right and bottom edges") << one(44, 40, 52, 49);
    QTest::newRow("wholly outside") << one(-20, 60, -10, 70);
    // The outline falls wholly outside, so fill alone is left to compare.
    QTest::newRow("larger than the canvas") << one(-5, -5, Size + 5, Size + 5);
    // The last one is a single row, 20, which crosses both rectangles before it.
    QTest::newRow("overlapping, the later on top")
        << QList<TRect>{{2, 2, 22, 22, gray, red}, {12, 12, 32, 32, pento::clBlue, aqua}, {0, 20, 48, 21, red, red}};
    QTest::newRow("neighbours share no outline")
        << QList<TRect>{{2, 2, 12, 12, gray, aqua}, {12, 2, 22, 12, gray, aqua}, {2, 12, 12, 22, gray, red}};
}

void TCanvasTest::samePixels()
{
    QFETCH(QList<TRect>, rects);
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Rgb(pento::clWhite));
    pento::TPixelCanvas expected(Size, Size, pento::clWhite);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        for (const TRect& r : rects) {
            for (pento::TCanvas* c : {static_cast<pento::TCanvas*>(&canvas), static_cast<pento::TCanvas*>(&expected)}) {
                c->SetPenColor(r.pen);
                c->SetBrushColor(r.brush);
                c->Rectangle(r.x1, r.y1, r.x2, r.y2);
            }
        }
    }
    // The count goes up for each differing pixel, but the text is made for the first one alone:
    // differing++ runs just when the colours differ, and gives 0 once.
    int differing = 0;
    QString first;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (image.pixel(x, y) != Rgb(expected.Pixel(x, y)) && differing++ == 0)
                first = QString("(%1, %2): window %3, in memory %4")
                            .arg(x).arg(y).arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                            .arg(Rgb(expected.Pixel(x, y)) & 0xFFFFFF, 6, 16, QChar('0'));
    QVERIFY2(differing == 0, qPrintable(QString("%1 pixels differ, first at %2").arg(differing).arg(first)));
}

QTEST_MAIN(TCanvasTest)
#include "CanvasTest.moc"
