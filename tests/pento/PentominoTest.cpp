// Turning and flipping a piece, and the orientation tables they index.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pento/PieceSet.h"

using pento::NewPiece;
using pento::TPentomino;

namespace {

std::unique_ptr<TPentomino> Piece(int index)
{
    return std::unique_ptr<TPentomino>(NewPiece(index));
}

std::vector<int> Walk(TPentomino& p, void (TPentomino::*op)(), int steps)
{
    std::vector<int> seen;
    for (int i = 0; i < steps; ++i) {
        (p.*op)();
        seen.push_back(p.Orientation);
    }
    return seen;
}

}  // namespace

TEST(PentominoTest, FreshPieceIsOffBoardAtOrientationZero)
{
    for (int i = 0; i < pento::PieceCount; ++i) {
        auto p = Piece(i);
        EXPECT_EQ(p->Index, i);
        EXPECT_EQ(p->Orientation, 0);
        EXPECT_EQ(p->Col, -1);
        EXPECT_EQ(p->Row, -1);
        EXPECT_EQ(p->Placed, 0);
        EXPECT_EQ(p->HalfCount, p->OrientationCount / 2);
        EXPECT_STREQ(p->Name, pento::PieceTable[i].Name);
        for (int c = -2; c < 4; ++c)
            for (int r = -2; r < 4; ++r)
                EXPECT_FALSE(p->Covers(c, r));
    }
}

struct TCycle {
    int piece;          // a piece with the orientation count under test
    int start;          // orientation reached first with `setup` flips
    bool flipFirst;
    std::vector<int> rotates;  // orientations after successive Rotate calls
    std::vector<int> flips;    // orientations after successive Flip calls
};

TEST(PentominoTest, RotateAndFlipCycles)
{
    const TCycle cycles[] = {
        {0, 0, false, {0, 0, 0, 0}, {0, 0}},        // X: one orientation
        {1, 0, false, {1, 0, 1, 0}, {1, 0}},        // I: two
        {2, 0, false, {1, 2, 3, 0}, {2, 0}},        // T: four, flip is a half turn
        {6, 0, false, {1, 2, 3, 0}, {4, 0}},        // P: eight, plain group
        {6, 4, true, {5, 6, 7, 4}, {0, 4}},         // P: eight, mirrored group
    };
    for (const TCycle& c : cycles) {
        SCOPED_TRACE("piece " + std::to_string(c.piece) + " from " + std::to_string(c.start));
        auto p = Piece(c.piece);
        if (c.flipFirst)
            p->Flip();
        ASSERT_EQ(p->Orientation, c.start);
        EXPECT_EQ(Walk(*p, &TPentomino::Rotate, 4), c.rotates);
        EXPECT_EQ(Walk(*p, &TPentomino::Flip, 2), c.flips);
    }
}

TEST(PentominoTest, FlipFromLastOrientationOfEachGroup)
{
    auto t = Piece(2);
    for (int i = 0; i < 3; ++i)
        t->Rotate();
    t->Flip();
    EXPECT_EQ(t->Orientation, 1);  // four orientations: 3 -> 1

    auto p = Piece(6);
    for (int i = 0; i < 3; ++i)
        p->Rotate();
    p->Flip();
    EXPECT_EQ(p->Orientation, 7);  // eight: 3 -> 7
    p->Flip();
    EXPECT_EQ(p->Orientation, 3);  // and back
}

TEST(PentominoTest, OffsetsTurnClockwiseAndMirrorTopToBottom)
{
    // (1, 0) and (0, -1) as cells 0 and 1 of a made-up eight-orientation piece.
    TPentomino p("Probe", 0, 8, 1, 0, -1, 0, 0, -1, 0, 1);
    const int expect[8][2][2] = {
        {{1, 0}, {0, -1}},   // 0
        {{0, 1}, {1, 0}},    // 1: a quarter turn clockwise
        {{-1, 0}, {0, 1}},   // 2
        {{0, -1}, {-1, 0}},  // 3
        {{1, 0}, {0, 1}},    // 4: mirrored across the anchor's row
        {{0, 1}, {-1, 0}},   // 5
        {{-1, 0}, {0, -1}},  // 6
        {{0, -1}, {1, 0}},   // 7
    };
    for (int o = 0; o < 8; ++o)
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p.Dx[o][i], expect[o][i][0]) << "orientation " << o << " cell " << i;
            EXPECT_EQ(p.Dy[o][i], expect[o][i][1]) << "orientation " << o << " cell " << i;
        }
}

TEST(PentominoTest, UnsupportedCountsAndLongNamesStayInBounds)
{
    TPentomino longName("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3, 8, 1, 2, 3, 4, 0, 0, 0, 0);
    EXPECT_STREQ(longName.Name, "ABCDEFGHIJKLMNO");

    TPentomino nullName(nullptr, 0, 1, 0, 0, -1, 1, -1, 1, 0, 0);
    EXPECT_STREQ(nullName.Name, "");

    const int counts[][2] = {{0, 1}, {3, 2}, {5, 4}, {12, 8}};
    for (const auto& c : counts) {
        TPentomino p("Odd", 0, c[0], 1, 2, 3, 4, 0, 0, 0, 0);
        EXPECT_EQ(p.OrientationCount, c[1]);
        for (int i = 0; i < 20; ++i) {
            p.Rotate();
            p.Flip();
            ASSERT_GE(p.Orientation, 0);
            ASSERT_LT(p.Orientation, p.OrientationCount);
        }
    }
}
