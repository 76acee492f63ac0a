/*
 * Sends one small picture through the PNG and JPEG codecs and back, checking that rows keep their
 * order and that empty or cut-off data raises FormatError.
 */
#include "engine/render/texture.h"

#include "engine/render/image_codec.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using TextureTest = Testing::EngineTest;

TEST_F(TextureTest, EncodedPicturesComeBackTheSameWayUp) {
    const Handle<Texture> texture = Texture::Create(16, 32, Base::Color::Red);
    // This odd pixel near one corner makes the picture lopsided, so flipped rows or columns would
    // break the byte comparison below.
    texture->GetPixels()->SetPixel(1, 31, {1, 2, 3, 4});

    const std::vector<std::uint8_t> png = texture->EncodeToPng();
    GetContentFiles().AddFile("Pictures/red.png", {png.begin(), png.end()});
    const Handle<Texture> loaded = GetResources().Load<Texture>("Pictures/red");
    EXPECT_TRUE(std::ranges::equal(loaded->GetPixels()->GetBytes(), texture->GetPixels()->GetBytes()));

    const PixelBuffer fromJpeg = DecodeImage(EncodeJpeg(*texture->GetPixels(), 75));
    EXPECT_NEAR(fromJpeg.GetPixel(8, 2).r, 255, 4);
    EXPECT_EQ(fromJpeg.GetHeight(), 32);

    EXPECT_THROW(DecodeImage({}), Base::FormatError);
    EXPECT_THROW(DecodeImage(std::span(png).first(20)), Base::FormatError);
}

}  // namespace
}  // namespace Engine
