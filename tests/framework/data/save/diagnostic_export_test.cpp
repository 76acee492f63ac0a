/*
 * Checks that a save can be exported as a block of text and decoded again. An export either comes
 * from a running store, with its stored and in-memory contents, or is made statically from an
 * exception and the saved preferences. The tests decode each block back to JSON and compare its
 * comment and dictionary, also when the saved text is damaged.
 */
#include "framework/data/save/diagnostic_export.h"

#include "base/text.h"
#include "save_test.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace DiagnosticExport = Template::DiagnosticExport;

class DiagnosticExportTest : public SaveTest {
protected:
    static Base::Json::Object Decode(const std::string& message) {
        return Base::Json::Parse(DiagnosticExport::Decode(message)).AsObject();
    }
    static std::string ExportCrash() { return Store::Export(std::make_exception_ptr(Base::IoError("disk")), "Online"); }
};

TEST_F(DiagnosticExportTest, ABlockOfEvenLinesDecodesBackToTheSave) {
    const auto store = Launch();
    // Sevenths have long decimals, which helps the block reach the number of lines required below.
    for (int i = 0; i < 200; ++i) store->SetDouble(fmt::format("key{}", i), i / 7.0);
    const std::string block = store->Export("caf\u00e9 \u0141 \U0001F441");

    const std::vector<std::string> lines = Base::Split(block, '\n');
    ASSERT_GT(lines.size(), 10U);
    EXPECT_EQ(lines.front(), "---DiagnosticStart---");
    EXPECT_TRUE(block.ends_with("\n---DiagnosticEnd---\n"));
    // Stops before the last data line, which may be shorter than 60.
    for (std::size_t i = 1; i < lines.size() - 3; ++i) EXPECT_EQ(lines[i].size(), 60U);
    // The three bytes that start every gzip stream, as the table scrambles them.
    EXPECT_THAT(lines[1], StartsWith("kgaR"));

    // The decoder has to find the block between other text and cope with changed line endings.
    const auto report = Decode("Hello,\r\n" + Base::Replace(block, "\n", "\r\n") + "Bye");
    EXPECT_EQ(report.At("Identifier"), "games.bootcamp");
    // Each UTF-16 unit keeps only its low byte: U+0141 becomes 41, "A", and the pair D83D DC41
    // becomes 3D 41, "=A". U+00E9 fits in one byte and survives.
    EXPECT_EQ(report.At("Comment"), "caf\u00e9 A =A");
    const auto& texts = report.At("Dictionary").AsObject();
    EXPECT_EQ(texts.At("Stored Contents"), "{}");
    // The export came before any save, hence "{}" above; saving now yields the text the export had
    // taken from memory.
    store->Store();
    EXPECT_EQ(texts.At("Memory Contents"), GetStoredText());

    EXPECT_THROW(Decode(block.substr(0, block.size() / 2)), Base::FormatError);
}

TEST_F(DiagnosticExportTest, ACrashReportCarriesTheSaveEvenWhenItIsDamaged) {
    GetPreferences().SetString(Store::ContentsKey, R"({"money":1.5})");
    auto report = Decode(ExportCrash());
    EXPECT_EQ(report.At("Comment"), "An exception was thrown\nException:\nIoError: disk\nMarker: Online");
    EXPECT_EQ(report.At("Dictionary").Dump(), R"({"money":1.5})");

    // The saved text breaks off in the middle, so the report adds the decoding error and the raw
    // contents to its comment.
    GetPreferences().SetString(Store::ContentsKey, R"({"mon)");
    report = Decode(ExportCrash());
    EXPECT_THAT(report.At("Comment").AsString(), HasSubstr("\nDecode Exception:\nFormatError"));
    EXPECT_TRUE(report.At("Comment").AsString().ends_with("\nContents:\n{\"mon"));

    report = Decode(Launch()->Export("halted"));
    EXPECT_THAT(report.At("Comment").AsString(), StartsWith("halted\nEncode Exception:\n"));
    // The damaged text is carried along as a plain string, so nothing of the save is lost.
    EXPECT_EQ(report.At("Dictionary").Dump(), R"({"Stored Contents":"{\"mon"})");
}

}  // namespace
}  // namespace Testing
