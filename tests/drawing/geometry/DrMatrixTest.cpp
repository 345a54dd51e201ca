#include "drawing/geometry/DrMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/core/Exceptions.h"

namespace Quiren::Drawing {
namespace {

void ExpectPoint(PointF actual, float x, float y, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

TEST(DrMatrixTest, IdentityAndText) {
    auto m = DrMatrix::Create();
    EXPECT_TRUE(m->IsIdentity());
    EXPECT_EQ(m->TransformPoint(3, 4), (PointF{3, 4}));
    EXPECT_EQ(m->ToString(), u"1, 0, 0, 1, 0, 0");
    EXPECT_EQ(DrMatrix::Create(1.5f, 0.1f, 0, 1, -2, 3)->ToString(), u"1.5, 0.1, 0, 1, -2, 3");
}

TEST(DrMatrixTest, OrderOfComposition) {
    auto m = DrMatrix::Create();
    m->Translate(10, 20, MatrixOrder::Append);
    m->Scale(2, 3, MatrixOrder::Append);
    EXPECT_EQ(m->TransformPoint(1, 1), (PointF{22, 63}));
    auto p = DrMatrix::Create();
    p->Translate(10, 20, MatrixOrder::Append);
    p->Scale(2, 3, MatrixOrder::Prepend);
    EXPECT_EQ(p->TransformPoint(1, 1), (PointF{12, 23}));
    // The full product agrees with the stepwise transforms, in both orders.
    auto a = DrMatrix::Create(1, 2, 3, 4, 5, 6);
    auto b = DrMatrix::Create(-1, 0.5f, 2, 1, 3, -2);
    auto ab = a->Clone();
    ab->Multiply(*b, MatrixOrder::Append);
    EXPECT_EQ(ab->TransformPoint(7, 9), b->TransformPoint(a->TransformPoint(7, 9)));
    auto ba = a->Clone();
    ba->Multiply(*b, MatrixOrder::Prepend);
    EXPECT_EQ(ba->TransformPoint(7, 9), a->TransformPoint(b->TransformPoint(7, 9)));
}

TEST(DrMatrixTest, QuarterTurnsAreExact) {
    struct Case {
        float angle;
        MatrixOrder order;
        PointF expected;
    };
    for (const Case& c : {Case{90, MatrixOrder::Append, {0, 1}}, Case{-270, MatrixOrder::Append, {0, 1}},
                          Case{450, MatrixOrder::Append, {0, 1}}, Case{180, MatrixOrder::Append, {-1, 0}},
                          Case{270, MatrixOrder::Append, {0, -1}}, Case{90, MatrixOrder::Prepend, {0, 1}},
                          Case{270, MatrixOrder::Prepend, {0, -1}}}) {
        SCOPED_TRACE(c.angle);
        auto m = DrMatrix::Create();
        m->Rotate(c.angle, c.order);
        EXPECT_EQ(m->TransformPoint(1, 0), c.expected);
    }
    auto m = DrMatrix::Create();
    m->RotateAt(90, {5, 5}, MatrixOrder::Append);
    ExpectPoint(m->TransformPoint(5, 5), 5, 5);
    ExpectPoint(m->TransformPoint(6, 5), 5, 6);
    auto r = DrMatrix::Create();
    r->Rotate(30, MatrixOrder::Append);
    r->Rotate(-30, MatrixOrder::Append);
    ExpectPoint(r->TransformPoint(1, 0), 1, 0, 1e-6f);
}

TEST(DrMatrixTest, LockedMatrixRefusesChangesButNotNoOps) {
    auto m = DrMatrix::Create(2, 0, 0, 2, 1, 1);
    m->Lock();
    auto fails = [](auto&& f) {
        try {
            f();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Locked matrix cannot be changed.");
            return true;
        }
        return false;
    };
    EXPECT_TRUE(fails([&] { m->Translate(0, 0, MatrixOrder::Prepend); }));
    EXPECT_TRUE(fails([&] { m->Scale(2, MatrixOrder::Append); }));
    EXPECT_TRUE(fails([&] { m->Rotate(45); }));
    EXPECT_TRUE(fails([&] { m->Rotate(90); }));
    EXPECT_TRUE(fails([&] { m->Reset(); }));
    m->Rotate(360);
    m->Rotate(0);
    m->Multiply(*DrMatrix::Create(), MatrixOrder::Append);
    EXPECT_EQ(m->TransformPoint(1, 1), (PointF{3, 3}));
    auto copy = m->Clone();
    EXPECT_FALSE(copy->Locked());
    EXPECT_TRUE(*copy == *m);
    // A prepend multiplication of an identity copies the other's elements, so it writes.
    auto identity = DrMatrix::Create();
    identity->Lock();
    EXPECT_TRUE(fails([&] { identity->Multiply(*copy, MatrixOrder::Prepend); }));
}

TEST(DrMatrixTest, InverseAndDecomposition) {
    auto s = DrMatrix::Create();
    s->Scale(2, 4);
    auto inverse = s->CreateInverseMatrix();
    EXPECT_TRUE(*inverse == *DrMatrix::Create(0.5f, 0, 0, 0.25f, 0, 0));
    auto singular = DrMatrix::Create(1, 2, 1, 2, 0, 0);
    try {
        (void)singular->CreateInverseMatrix();
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Can't inverse the matrix, because its determinant is zero.");
    }
    EXPECT_THROW((void)singular->DecomposeMatrix(), InvalidOperationException);

    auto m = DrMatrix::Create();
    m->Scale(2, 3, MatrixOrder::Append);
    m->Multiply(*DrMatrix::Create(1, 0.5f, 0, 1, 0, 0), MatrixOrder::Append);
    m->Rotate(30, MatrixOrder::Append);
    m->Translate(7, -4, MatrixOrder::Append);
    const auto d = m->DecomposeMatrix();
    const float expected[] = {2, 3, 0.5f, 30, 7, -4};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(d[i], expected[i], 1e-4) << i;
    auto rotated = DrMatrix::Create();
    rotated->Rotate(90, MatrixOrder::Append);
    const auto q = rotated->DecomposeMatrix();
    EXPECT_EQ(q[0], 1);
    EXPECT_EQ(q[1], 1);
    EXPECT_EQ(q[3], 90);
    // Translation before the linear part: translate, then the linear part, gives the same map.
    const auto t = m->DecomposeMatrixTshr();
    auto rebuilt = DrMatrix::Create(m->M11(), m->M12(), m->M21(), m->M22(), 0, 0);
    rebuilt->Translate(t[4], t[5], MatrixOrder::Prepend);
    ExpectPoint(rebuilt->TransformPoint(3, 5), m->TransformPoint(3, 5).X, m->TransformPoint(3, 5).Y, 1e-3f);
}

TEST(DrMatrixTest, RectangleTransformsAndStretches) {
    auto m = DrMatrix::Create();
    m->Rotate(45, MatrixOrder::Append);
    const RectangleF r = m->Transform({0, 0, 10, 10});
    EXPECT_NEAR(r.Width, 0, 1e-4);
    EXPECT_NEAR(r.Height, 14.1421f, 1e-3);
    auto stretch = DrMatrix::CreateStretchMatrix({0, 0, 10, 20}, {100, 100, 20, 10});
    ExpectPoint(stretch->TransformPoint(0, 0), 100, 100);
    ExpectPoint(stretch->TransformPoint(10, 20), 120, 110);
    const std::vector<PointF> corners{{10, 10}, {30, 12}, {8, 40}};
    auto shear = DrMatrix::CreateStretchAndShearMatrix({0, 0, 4, 2}, corners);
    ExpectPoint(shear->TransformPoint(4, 0), 30, 12);
    ExpectPoint(shear->TransformPoint(0, 2), 8, 40);
    try {
        (void)DrMatrix::CreateStretchAndShearMatrix({0, 0, 4, 2}, std::span(corners).first(2));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Parallelogram points array should contain 3 points.");
    }
    std::vector<PointF> points{{1, 1}, {2, 2}, {3, 3}};
    auto translate = DrMatrix::Create(1, 0, 0, 1, 10, 0);
    translate->TransformPoints(points, 1, 5);
    EXPECT_EQ(points, (std::vector<PointF>{{1, 1}, {12, 2}, {13, 3}}));
}

TEST(DrMatrixTest, EqualityAndHash) {
    auto a = DrMatrix::Create(1, 1e-12f, 0, 1, 0, 0);
    auto b = DrMatrix::Create();
    EXPECT_FALSE(DrMatrix::Equals(a.Get(), b.Get()));
    EXPECT_TRUE(DrMatrix::EqualsIgnoreTranslation(a.Get(), b.Get()));
    auto c = DrMatrix::Create(1, 0, 0, 1, 5, 0);
    EXPECT_TRUE(DrMatrix::EqualsIgnoreTranslation(b.Get(), c.Get()));
    EXPECT_FALSE(b->Equals(c.Get()));
    EXPECT_TRUE(DrMatrix::Equals(nullptr, nullptr));
    EXPECT_FALSE(DrMatrix::Equals(b.Get(), nullptr));
    EXPECT_TRUE(DrMatrix::IsNullOrIdentity(nullptr));
    auto nan = DrMatrix::Create(NAN, 0, 0, 1, 0, 0);
    EXPECT_FALSE(nan->Equals(nan->Clone().Get()));
    EXPECT_FALSE(nan->IsIdentity());
    EXPECT_EQ(DrMatrix::Create(-0.0f, 0, 0, 1, 0, 0)->GetHashCode(),
              DrMatrix::Create(0, 0, 0, 1, 0, 0)->GetHashCode());
    EXPECT_NE(b->GetHashCode(), c->GetHashCode());
}

}  // namespace
}  // namespace Quiren::Drawing
