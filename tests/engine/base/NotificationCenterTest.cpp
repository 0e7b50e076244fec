/*
 * Checks who hears a post when observers register twice, die, or change the list while it is being
 * delivered.
 */
#include "engine/base/NotificationCenter.h"

#include "engine/scene/Node.h"

using namespace engine;

TEST(Notifications, ATargetObservesANameOnceAndOnlyWhileItLives)
{
    std::vector<int> heard;
    Node* screen = Node::create();
    // The second registration of the same target and name must not make 5 heard twice.
    for (int i = 0; i < 2; ++i)
        notifications().addObserver(screen, "coins", [&](const Value& value) { heard.push_back(value.asInt()); });

    notifications().post("coins", 5);
    // A post without a value reads as 0.
    notifications().post("coins");
    customEvents().post("coins", 6);
    // Nothing else owns the node, so it dies here and the 7 finds no observer.
    releaseFrameObjects();
    notifications().post("coins", 7);

    EXPECT_THAT(heard, testing::ElementsAre(5, 0));
}

TEST(Notifications, ObserversMayComeGoAndPostDuringAPost)
{
    NotificationCenter center;
    std::string heard;
    // Any address can be a target, so plain variables do.
    char first, removed, last, added;
    center.addObserver(&first, "news", [&] {
        // Must come before the nested post, which would otherwise call this observer again without
        // end. The nested post reaches "last" and "added"; the outer one then goes on to "last"
        // alone, as "added" came after it had begun.
        center.removeAllObservers(&first);
        center.removeObserver(&removed, "news");
        center.addObserver(&added, "news", [&] { heard += "added "; });
        heard += "( ";
        center.post("news");
        heard += ") ";
    });
    center.addObserver(&removed, "news", [&] { heard += "removed "; });
    center.addObserver(&last, "news", [&] { heard += "last "; });

    center.post("news");

    EXPECT_EQ(heard, "( last added ) last ");
}
