/*
 * Runs the packer with a tiny compiler that copies notes to files, to check what it rebuilds,
 * removes, reports and keeps from one run to the next. Each test starts from the same two notes
 * and a library with one word, then changes sources, outputs or options between runs.
 */
#include "tests/pack/PackFixture.h"

namespace pack {
namespace {
/// Writes each note's text to the file that it names.
void addNoteJobs(Packer& packer)
{
    // The job captures its own copy of the path, so it does not depend on the loop's variable.
    for (const std::string& path : packer.content().sources("notes"))
        packer.add(path, [path](Job& job) { job.write(job.source(path).get("to"), job.source(path).text); });
}

class Packing : public PackFixture {
protected:
    Packing()
    {
        write("notes/words.xml", "<library><let word='one' unused='1'/></library>");
        write("notes/a.xml", "<note to='a.txt'>{word}</note>");
        write("notes/b.xml", "<note to='sub/b.txt'>b</note>");
    }

    size_t built() const { return pack({addNoteJobs}).built; }
};

TEST_F(Packing, OnlyWhatChangedIsBuiltAgain)
{
    EXPECT_EQ(built(), 2u);
    write("notes/words.xml", "<library><let word='one' unused='2'/></library>");
    // The changed value is one that no note uses, so nothing is built; the next change touches a
    // word that only a.xml uses.
    EXPECT_EQ(built(), 0u);

    write("notes/words.xml", "<library><let word='two'/></library>");
    EXPECT_EQ(built(), 1u);
    EXPECT_EQ(output("a.txt"), "two");

    std::filesystem::remove(m_options.output / "sub/b.txt");
    EXPECT_EQ(built(), 1u);
    m_options.toolVersion = "newer";
    EXPECT_EQ(built(), 2u);
}

TEST_F(Packing, StaleOutputsGoAndOtherFilesStay)
{
    built();
    writeFile(m_options.output / "mine.txt", "kept");
    write("notes/a.xml", "<note to='c.txt'/>");
    std::filesystem::remove(m_options.content / "notes/b.xml");

    // The first note now writes c.txt and the second is gone, so a.txt and sub/b.txt both go.
    EXPECT_EQ(pack({addNoteJobs}).removed, 2u);
    EXPECT_FALSE(output("a.txt") || output("sub/b.txt"));
    EXPECT_EQ(output("mine.txt"), "kept");
}

TEST_F(Packing, AFailedJobKeepsItsOutputAndFailsUntilItIsMended)
{
    built();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n<note/>", "notes/a.xml:2: <note> needs to"},
        {"<note to='../a.txt'/>", "notes/a.xml: \"../a.txt\" lies outside the resources"},
    };
    for (const auto& [source, error] : cases) {
        write("notes/a.xml", source);
        EXPECT_EQ(errors({addNoteJobs}), error);
        // The second run finds the same source and must still report the fault.
        EXPECT_EQ(errors({addNoteJobs}), error);
        EXPECT_EQ(output("a.txt"), "one");
    }

    write("notes/a.xml", "<note to='sub/b.txt'>a</note>");
    // The output's rightful note is the one reported here, and its text must be back once the
    // other note gives way.
    EXPECT_EQ(errors({addNoteJobs}), "notes/b.xml: sub/b.txt is also made by notes/a.xml");
    write("notes/a.xml", "<note to='a.txt'/>");
    EXPECT_EQ(errors({addNoteJobs}), "");
    EXPECT_EQ(output("sub/b.txt"), "b");
}

TEST_F(Packing, ABaseLendsItsLibrariesButIsNotPacked)
{
    // The old content folder becomes the base, and later writes go to the new one. Only c.xml is
    // built, with its word taken from the base's library.
    m_options.base = std::exchange(m_options.content, m_root / "more");
    write("notes/c.xml", "<note to='c.txt'>{word}</note>");

    EXPECT_EQ(built(), 1u);
    EXPECT_EQ(output("c.txt"), "one");
}
} // namespace
} // namespace pack
