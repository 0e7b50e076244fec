/*
 * Answers the cloud save dialogs' two questions about a save by looking up one top-level entry of
 * its JSON text.
 */
#include "core/cloud/UserDocumentHelper.h"

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"

namespace {
int readNumber(std::string_view saveText, std::string_view key)
{
    // A number counts only when stored as a string: "12" gives 12, a bare 12 gives -1.
    const Record save = engine::json::parse(saveText);
    return save.get(key).isString() ? save.getInt(key) : -1;
}
} // namespace

UserDocumentHelper* UserDocumentHelper::getInstance() { return &engine::immortal<UserDocumentHelper>(); }

int UserDocumentHelper::parseGameLevelByGameData(std::string_view saveText) { return readNumber(saveText, "level"); }

int UserDocumentHelper::parseGameGoldNumber(std::string_view saveText) { return readNumber(saveText, "gems"); }
