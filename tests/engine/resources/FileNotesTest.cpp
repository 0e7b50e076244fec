/*
 * Checks how files asked for through cache readers are noted, read ahead later and let go when
 * unused. The two fake readers only append a line to the shared `done` list, so a test clears it
 * before the calls it measures and then compares exact order.
 */
#include "engine/resources/FileNotes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

std::vector<std::string> done;

const FileReader kPictures{[](std::string_view file) { done.push_back(fmt::format("read picture {}", file)); },
                           [](std::string_view file) { done.push_back(fmt::format("let go of picture {}", file)); }};
// With no second function there is nothing to call on release, so an unused map leaves no line in
// `done`.
const FileReader kMaps{[](std::string_view file) { done.push_back(fmt::format("read map {}", file)); }};

FileNotes noted(const std::vector<std::pair<const FileReader*, std::string>>& asked)
{
    FileNotes notes;
    const FileNotes::Noting noting(notes);
    for (const auto& [reader, file] : asked)
        FileNotes::note(*reader, file);
    return notes;
}

TEST(FileNotes, EachFileAskedForWhileNotingIsNotedOnceInTheOrderFirstAsked)
{
    // No Noting is alive here, so this request must be recorded nowhere, and the same goes for
    // after.png.
    FileNotes::note(kPictures, "before.png");
    FileNotes notes;
    FileNotes inner;
    {
        const FileNotes::Noting noting(notes);
        for (const char* file : {"b.png", "a.png", "b.png"})
            FileNotes::note(kPictures, file);
        {
            const FileNotes::Noting nested(inner);
            FileNotes::note(kMaps, "inner.tmx");
        }
        FileNotes::note(kMaps, "b.png"); // another cache's file of that name
    }
    FileNotes::note(kPictures, "after.png");

    EXPECT_EQ(notes.size(), 3u);
    EXPECT_EQ(inner.size(), 1u);
    for (const char* absent : {"before.png", "after.png", "inner.tmx"})
        EXPECT_FALSE(notes.contains(absent)) << absent;
    done.clear();
    EXPECT_TRUE(notes.readAhead(1h));
    EXPECT_THAT(done, ElementsAre("read picture b.png", "read picture a.png", "read map b.png"));
    EXPECT_TRUE(notes.readAhead(1h));
    EXPECT_EQ(done.size(), 3u) << "each file is read ahead once";
}

TEST(FileNotes, ReadingAheadGetsOnEachCallAndLetsGoOfWhatWasReadAndNotUsed)
{
    FileNotes notes = noted({{&kPictures, "a.png"}, {&kPictures, "b.png"}, {&kMaps, "c.tmx"}, {&kPictures, "d.png"}});
    done.clear();
    // A zero time budget must still read one file per call. Three calls therefore read three of
    // the four files, and each returns false because d.png is left.
    for (int call = 0; call < 3; ++call)
        EXPECT_FALSE(notes.readAhead(0s));
    EXPECT_THAT(done, ElementsAre("read picture a.png", "read picture b.png", "read map c.tmx"));

    done.clear();
    // a.png is no longer asked for; d.png was never read ahead; the maps' cache lets go of its own at a purge.
    notes.letGoOfUnused(noted({{&kPictures, "b.png"}, {&kMaps, "a.png"}}));
    EXPECT_THAT(done, ElementsAre("let go of picture a.png"));
}

} // namespace
