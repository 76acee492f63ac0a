#include "support/game/template_test.h"

namespace Template {
namespace {

class TemplateInitialiserTest : public Testing::TemplateTest {};

TEST_F(TemplateInitialiserTest, Boots) {
    Boot();
    EXPECT_TRUE(GetInitialiser()->IsReady());
}

}  // namespace
}  // namespace Template
