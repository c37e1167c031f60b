#include <gtest/gtest.h>

#include <QStringList>

#include "platform/widgets/UygulamaGorunumu.h"

namespace onm {
namespace {

// The font the layouts were drawn for: a narrow face at 8 points.
TEST(UygulamaYaziTipi, DarVeSekizPunto) {
    const QFont yazi = uygulamaYaziTipi();
    EXPECT_EQ(yazi.pointSize(), 8);
    EXPECT_EQ(yazi.families().value(0), QStringLiteral("Liberation Sans"));
}

}  // namespace
}  // namespace onm
