// The one-pass chart reader against the reference reader (the whole text expanded, then the node
// tree): the demo charts, texts that probe each reading rule and random charts in every spelling
// give the same chart through the loader as through the reference, and the one-pass reader takes
// every text it should instead of quietly handing it on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chart/ChartTextReader.h"
#include "chart/LevelData.h"
#include "tests/support/ChartDiff.h"
#include "tests/support/EngineTest.h"

namespace {

using game::ChartTextReader;
using game::LevelData;

// Reads `text` through the loader and through the reference; both must agree on whether it is a
// chart and, when it is, on the whole model. `taken`: the one-pass reader reads it by itself.
void ExpectSameChart(const std::string& text, bool taken) {
    // Two separate models, so neither reader can see what the other one wrote.
    LevelData loaded, reference;
    const bool loadedOk = loaded.ReadChart(text, "loaded");
    const bool referenceOk = reference.ReadChartTree(text, "reference");
    EXPECT_EQ(loadedOk, referenceOk) << "the loader and the reference disagree on whether this is a chart";
    // Asked directly, because the loader's result does not show which reader produced it. False
    // covers two cases: a text that is no chart at all, and one that the loader has to hand on to
    // the reference.
    EXPECT_EQ(ChartTextReader::Read(text).has_value(), taken);
    if (loadedOk && referenceOk) {
        // An empty difference means equal models; otherwise the text of the difference appears in
        // the failure message.
        EXPECT_EQ(testing_support::ChartDiff(loaded, reference), "");
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are in the file, with no translation of line endings.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A chart whose only section has these members.
std::string InSection(const std::string& members) {
    // Nothing is added after the members, so an empty argument is fine here, and a case may bring
    // its own note lists.
    return R"({"track_1":[{"speed":2,"notes":[[{)" + members + R"(}]]}]})";
}

// Brackets only: depth 3 gives `[[[]]]`.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class ChartTextReaderTest : public testing_support::EngineTest {};

TEST_F(ChartTextReaderTest, DemoChartsReadTheSameInOnePass) {
    // Read straight from the source tree, past the engine's resources, so a newly added demo chart
    // is covered without a change here.
    const auto folder = std::filesystem::path(TAPLINE_SOURCE_DIR) / "content" / "resources" / "Level";
    int charts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadFile(entry.path());
        ExpectSameChart(text, true);
        // Two readers could agree on an empty model, so the chart is also required to hold
        // segments.
        LevelData chart;
        ASSERT_TRUE(chart.ReadChart(text, "demo"));
        EXPECT_FALSE(chart.segments.empty());
        ++charts;
    }
    // Without this count an empty folder would pass, as the loop would never run.
    EXPECT_GE(charts, 7) << "every demo chart, with and without short keys";
}

TEST_F(ChartTextReaderTest, TrickyTextsReadAsTheReferenceReadsThem) {
    // `what` names the case in a failure. `taken` is the answer expected from the one-pass reader
    // alone; that the loader and the reference agree is checked in either case.
    struct Case {
        const char* what;
        // A string and not a character pointer, because one case has a NUL at its end. That case
        // gives its length, 10, explicitly: nine characters and the NUL, which would otherwise be
        // cut off.
        std::string text;
        bool taken;
    };
    const std::vector<Case> cases = {
        // Short forms, in keys and in values alike.
        {"short keys at every level",
         R"({"a1":"S","c1":1,"d1":2,"e1":3,"g1":[{"b1":4,"o1":[[{"p1":2,"h1":1,"f1":true,"q1":"t","n1":0.5,)"
         R"("k1":1.6,"b1":1.5,"o1":[{"h1":1,"b1":1.5,"n1":0.25,"i1":0.1}],"l1":[{"h1":2,"offset_time":7}]}]]}]})",
         true},
        {"a value that is a short form", R"({"songName":"a1","g1":[{"segment_name":"q1"}]})", true},
        {"a short form inside a value", R"({"songName":"Ba1d","singer":"xq1y"})", true},
        {"a tag that is a short form keeps its quotes", InSection(R"("note_tag":"a1")"), true},
        {"the expansion's chain in a key and a value", R"({"songName":"b11","b11":1,"g1":[]})", true},
        {"a number written as a short form's string", R"({"num_note":"e1","bpm":"p1"})", true},
        {"letters without a short form and capitals", R"({"songName":"j1 m1 A1 r1"})", true},
        {"a short and a long key for the same member", R"({"bpm":1,"g1":[{"b1":1}],"track_1":[{"b1":2},{}]})", true},
        // Repeated keys: the last value counts.
        {"a repeated header key", R"({"bpm":1,"songName":"A","bpm":2,"songName":null})", true},
        {"a repeated section list", InSection(R"("notes":[{"note_id":1}],"o1":null,"l1":[{}],"extra_notes":[])"), true},
        {"a repeated segment rows list", R"({"track_1":[{"notes":[[{"notes":[{}]}]],"o1":[]}]})", true},
        {"a repeated note member", InSection(R"("notes":[{"note_id":1,"h1":2,"vol":0.5,"vol":"0.25"}])"), true},
        {"the segment's speed after its rows", R"({"track_1":[{"notes":[[{"notes":[{}]}]],"speed":3.5}]})", true},
        {"a repeated key inside a segment name", R"({"track_1":[{"segment_name":{"k":1,"j":[2],"k":{"a1":"b1"}}}]})", true},
        // Values of every type where the model reads numbers, flags and texts.
        {"numbers as strings and texts as numbers",
         InSection(R"("num":"2.9","note_id":-3.7,"length":" 1.5 ","size_y":true,"start_time":[1],"bpm":null,"midi":{"x":1})"),
         true},
        {"a flag written in capitals", InSection(R"("mustHitSection":"TRUE")"), true},
        {"a flag that is 0", InSection(R"("mustHitSection":0)"), true},
        {"a flag that is an empty string", InSection(R"("mustHitSection":"")"), true},
        {"tags of every type", InSection(R"("note_tag":3.25,"notes":[{"note_id":1}])"), true},
        {"a tag that is an object", InSection(R"("note_tag":{"a":[true,null],"q1":"x"})"), true},
        {"a tag with escapes", InSection(R"("note_tag":"a\"b\\c\u00e9\n")"), true},
        {"a song name that is an object", R"({"songName":{"b":[1,"a1"],"c":-0.5}})", true},
        {"a singer that is a number", R"({"singer":14.30,"songName":false})", true},
        {"stars from strings and a star table missing its first",
         R"({"score_star_1":"5","score_star_2":6.9,"num_note":"11","score_star_3":null})", true},
        {"no star at all", R"({"score_star_2":5,"num_note":9})", true},
        {"an empty chart", "{}", true},
        {"the loader test's header chart",
         "{\"songName\":\"S\",\"a1\":\"T\",\"bpm\":140.9,\"speed_offset\":\"0.5\",\"c1\":1,\"d1\":3,\n"
         "    \"g1\":[{\"b1\":100,\"end_time\":900,\"speed\":2,\"offset_time\":4,\"segment_name\":{\"k\":[1]}},{\"o1\":[]}]}",
         true},
        {"nulls where lists belong", R"({"track_1":[{"notes":[[{"notes":null,"extra_notes":null}]]},{"notes":null}]})", true},
        {"track null", R"({"track_1":null,"bpm":7})", true},
        {"white space everywhere", " \n{ \"bpm\" : 1 ,\r\n\t\"g1\" : [ { \"o1\" : [ [ ] ] } ] } \n", true},
        // Numbers.
        {"minus zero as an integer and as a float", InSection(R"("length":-0,"size_y":-0.0,"start_time":0e0)"), true},
        {"a minus-zero segment name", R"({"track_1":[{"segment_name":-0},{"segment_name":-0.0}]})", true},
        {"exponents without e1", R"({"bpm":2.5E1,"speed_offset":1e-3,"num_note":15e+1,"max_length":1E10})", true},
        {"numbers past the integers", R"({"bpm":18446744073709551616,"num_note":-9223372036854775809,"max_length":1e300})", true},
        {"a number too small to keep", R"({"speed_offset":1e-400})", true},
        {"numbers at the edges of reading them from their text",
         InSection(R"("num":9007199254740993,"note_id":-9007199254740992,"length":0.30000000000000004,)"
                   R"("size_y":1.2345678901234567890123,"start_time":123456789.0000000001,"midi":-0.000,)"
                   R"("notes":[{"vol":0.1,"length":7.0e0,"start_time":   2.5   ,"sub_size_y":1.0000001,)"
                   R"("note_id":4294967296}])"),
         true},
        {"a leading zero", InSection(R"("num":01)"), false},
        {"a point without digits", InSection(R"("num":1.)"), false},
        {"a fraction without its integer", InSection(R"("num":.5)"), false},
        {"a minus alone", InSection(R"("num":-)"), false},
        {"an exponent without digits", InSection(R"("num":1e)"), false},
        {"a number run into a word", InSection(R"("num":12ab)"), false},
        {"the largest float and past it", InSection(R"("length":3.4028234e38,"size_y":1e39)"), true},
        {"an exponent the expansion breaks", R"({"bpm":1e1})", false},
        {"an exponent the expansion breaks, in a member the chart never reads", R"({"x":[2.5e10],"bpm":3})", false},
        // Text.
        {"raw UTF-8", R"({"songName":"Đêm nhạc 夜","singer":"Ca sĩ"})", true},
        {"escaped letters", R"({"songName":"\u0110\u00eam \ud83c\udfb5","singer":"\/\b\f\t\r"})", true},
        {"an escaped key", R"({"\u0062pm":120,"\u0067\u0031":[{"o1":[[{"notes":[{}]}]]}]})", true},
        {"an escaped short form is no short form", R"({"\u0061\u0031":"x","a\u0031":"y","songName":"\u0062\u0031"})", true},
        {"an escaped backslash before a short form", R"({"songName":"\\a1\\","singer":"x\\\\q1"})", true},
        {"an escape the expansion makes valid", R"({"songName":"\q1","singer":"\h1\o1\p1\e1\g1"})", true},
        {"an escape the expansion breaks", R"({"songName":"x\n1"})", false},
        {"an escaped letter the expansion breaks", R"({"songName":"\u00e1"})", false},
        {"an escaped key the expansion breaks", R"({"\b1":1})", false},
        {"a lone surrogate", R"({"songName":"\ud800"})", false},
        // Members the chart does not read are still JSON.
        {"unknown members of every kind",
         R"({"x":{"y":[1,{"z":null}],"a1":"b1"},"bpm":3,"track_1":[{"k":[[]],"notes":[[{"zz":{"o1":5},"notes":[{"w":[{}]}]}]]}]})",
         true},
        {"offsets on plain notes are not read", InSection(R"("notes":[{"offset_time":9,"note_id":1}])"), true},
        {"nesting within the reader's depth", R"({"x":)" + Nested(200) + R"(,"bpm":2})", true},
        {"nesting past the reader's depth but within the reference's", R"({"x":)" + Nested(400) + "}", false},
        {"nesting past the reference's depth", R"({"x":)" + Nested(600) + "}", false},
        // No JSON, or no chart.
        {"broken JSON in a member the chart never reads", R"({"x":tru,"bpm":3})", false},
        {"text after the chart", R"({"bpm":1} x)", false},
        {"a second closing brace", R"({"bpm":1}})", false},
        {"a trailing comma", R"({"bpm":1,})", false},
        {"a control character in a string", "{\"songName\":\"a\tb\"}", false},
        {"invalid UTF-8", "{\"songName\":\"\xc3\"}", false},
        {"no text", "", false},
        {"a byte order mark", "\xEF\xBB\xBF{\"bpm\":5}", true},
        {"a NUL after the chart", std::string("{\"bpm\":5}\0", 10), false},
        {"a list", "[1,2]", false},
        {"a string", "\"text\"", false},
        {"track is an object", R"({"track_1":{}})", false},
        {"a segment is a list", R"({"track_1":[[]]})", false},
        {"a row is an object", R"({"track_1":[{"notes":[{}]}]})", false},
        {"a section is a number", R"({"track_1":[{"notes":[[1]]}]})", false},
        {"section notes are a number", InSection(R"("notes":7)"), false},
        {"an extra note is a list", InSection(R"("extra_notes":[[]])"), false},
        {"a bad list that a later one replaces", R"({"track_1":5,"track_1":[]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameChart(c.text, c.taken);
    }
}

// Random charts in every spelling the readers must agree on: short and long keys, repeated and
// unknown keys, values of every type, escapes and raw UTF-8. None holds what the one-pass reader
// declines, so it must take every one.
class RandomChart {
public:
    // The seed fixes the whole text within one build. Standard libraries may turn the same
    // generator into different draws, so a failing seed need not give the same text elsewhere; the
    // trace shows the text for that reason.
    explicit RandomChart(unsigned seed) : rng_(seed) {}

    std::string Text() {
        std::string out = "{";
        // Short and long names of the same member stand side by side, so one object may hold both,
        // and the later one has to win.
        Members(out, {"a1", "singer", "songName", "bpm", "speed_offset", "c1", "d1", "e1", "num_note", "score_star_1",
                      "score_star_2", "score_star_3"});
        out += Comma(out) + Pick({"\"g1\":", "\"track_1\":"});
        List(out, 4, [&] { Segment(out); });
        // The comma can be written out because the track always precedes it. This null is a
        // repeated key that replaces the list just written.
        if (Chance(10)) out += R"(,"track_1":null)";
        return out + "}";
    }

private:
    // Draws 0 to 99, so 60 is true for 60 of the 100 values, 0 never and 100 always.
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng_) < percent; }
    // Both ends are included: `Count(4)` can give five different results.
    int Count(int most) { return std::uniform_int_distribution<int>(0, most)(rng_); }
    // The list must not be empty, as `size() - 1` would wrap around. All options are built before
    // one is chosen, so options that draw random numbers use them up even when they are not
    // picked.
    template <typename T>
    T Pick(std::initializer_list<T> options) {
        return options.begin()[std::uniform_int_distribution<size_t>(0, options.size() - 1)(rng_)];
    }
    // Decides from the last character alone, so the caller must have written the opening bracket
    // first: on an empty string `back()` is undefined. After `{` or `[` nothing is needed; after a
    // finished value a comma is.
    static std::string Comma(const std::string& out) { return out.back() == '{' || out.back() == '[' ? "" : ","; }

    // `each` has to append exactly one element to the same `out`, or the commas no longer fit. Now
    // and then null takes the place of the list, which the readers must treat as a list with
    // nothing in it.
    template <typename Each>
    void List(std::string& out, int most, Each each) {
        if (Chance(5)) {
            out += "null";
            return;
        }
        out += "[";
        // Counting down draws the length once; a call in the loop's condition would draw a new one
        // on every turn.
        for (int i = Count(most); i > 0; --i) {
            out += Comma(out);
            each();
        }
        out += "]";
    }

    // Some of `keys` with scalar values, an unknown member now and then, and now and then a repeat.
    void Members(std::string& out, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (!Chance(60)) continue;
            out += Comma(out) + "\"" + key + "\":" + Value(2);
            if (Chance(8)) out += Comma(out) + "\"" + key + "\":" + Value(2);
        }
        if (Chance(15)) out += Comma(out) + Pick({R"("zz":)", R"("b11":)", R"("\u0062pm":)", R"("x\\a1":)"}) + Value(3);
    }

    void Segment(std::string& out) {
        out += "{";
        Members(out, {"segment_name", "b1", "start_time", "end_time", "speed", "offset_time"});
        out += Comma(out) + Pick({"\"o1\":", "\"notes\":"});
        // The list of rows may be null, but a row itself is always a list, of up to three
        // sections.
        List(out, 5, [&] {
            out += "[";
            for (int i = Count(3); i > 0; --i) {
                out += Comma(out);
                Section(out);
            }
            out += "]";
        });
        // Written after the rows, so the speed has to reach sections that have already been read,
        // replacing one given earlier in the segment.
        if (Chance(20)) out += R"(,"speed":)" + Number();
        out += "}";
    }

    void Section(std::string& out) {
        out += "{";
        Members(out, {"p1", "num", "h1", "note_id", "f1", "mustHitSection", "q1", "note_tag", "n1", "length", "k1",
                      "size_y", "b1", "start_time", "bpm", "midi", "speed"});
        // Each name is drawn by itself, so a section can hold "o1" and "notes" together; the later
        // list then replaces the earlier one.
        for (const char* list : {"o1", "notes", "l1", "extra_notes"}) {
            if (!Chance(50)) continue;
            out += Comma(out) + "\"" + list + "\":";
            List(out, 3, [&] { Note(out); });
        }
        out += "}";
    }

    void Note(std::string& out) {
        out += "{";
        // The offset is offered to plain notes as well, where it must be skipped, and to extra
        // notes, where it counts.
        Members(out, {"h1", "note_id", "b1", "start_time", "vol", "n1", "length", "i1", "sub_size_y", "offset_time"});
        out += "}";
    }

    // Steps of 1/64 have at most six decimals, which is what `to_string` prints, so 100/64 appears
    // exactly as 1.562500. The fixed spellings add signs, exponents and 1e39, which is past the
    // largest float. None may contain "e1" in small letters, since the expansion would break the
    // number.
    std::string Number() {
        return Pick<std::string>({std::to_string(Count(2000) - 1000), std::to_string((Count(20000) - 10000) / 64.0),
                                  "-0", "-0.0", "0", "2.5E1", "1e-3", "15e+2", "3.4e38", "1e39", "-7.25",
                                  "123456789012", "0.1", "1.0000001"});
    }

    // `depth` limits the objects but not the lists: at 0 or below, one draw in six is still a list
    // of two values. That averages a third of a new list for each list, so the nesting dies out by
    // itself.
    std::string Value(int depth) {
        switch (Count(depth > 0 ? 7 : 5)) {
            case 0:
            case 1: return Number();
            case 2:
                // A string added here must survive the expansion as valid JSON: `\q1` does, while
                // `\n1` would not, and the test that demands a one-pass read would fail on it.
                return Pick<std::string>({R"("")", R"("a1")", R"("q1")", R"("Ba1d")", R"("b11")", R"("1.5")", R"(" 2 ")",
                                          R"("TRUE")", R"("false")", R"("Đêm")", R"("a\"b")", R"("\\a1")",
                                          R"("\u00e9\u0031")", R"("\q1")", R"("x\/y")"});
            case 3: return Pick<std::string>({"true", "false"});
            case 4: return "null";
            case 5: return "[" + Value(depth - 1) + "," + Value(depth - 1) + "]";
            // The key "a1" appears twice, so an object kept as a whole, such as a segment name,
            // must also settle on the last value.
            default: return R"({"a1":)" + Value(depth - 1) + R"(,"k":)" + Value(depth - 1) + R"(,"a1":)" + Value(depth - 1) + "}";
        }
    }

    // One generator feeds every choice, so adding or removing a single draw changes all the text
    // that follows it, for every seed.
    std::mt19937 rng_;
};

TEST_F(ChartTextReaderTest, RandomChartsReadTheSameInOnePass) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const std::string text = RandomChart(seed).Text();
        // Cut to 400 characters to keep the message readable; the seed is there to build the whole
        // text again.
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + text.substr(0, 400));
        // The generator avoids what the one-pass reader declines, so a text handed on to the
        // reference counts as a failure even when the charts agree.
        ExpectSameChart(text, true);
        if (HasFailure()) break;  // one text to look at is enough
    }
}

}  // namespace
