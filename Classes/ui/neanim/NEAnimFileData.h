#pragma once

#include "ui/neanim/NEAnimData.h"

#include <set>

namespace engine {
class SpriteFrame;
class XmlElement;
} // namespace engine

namespace neanim {

/// -1 and the empty text when the attribute is missing.
int getIntegerFromXML(engine::XmlElement element, std::string_view attribute);
std::string getStringFromXML(engine::XmlElement element, std::string_view attribute);

bool isFileExist(std::string_view path);

/// One parsed ".ani" file, shared by every node that shows it. A file that cannot be read has no animations.
class NEAnimFileData : public engine::Object {
public:
    struct NodeRecord {
        int parentId; ///< `kNoId` for the root.
        int id;
        int type;
        std::string name;
    };

    static NEAnimFileData* createFromFile(std::string_view path);

    void initWithFile(std::string_view path);
    void parseXMLContent(engine::XmlElement root);

    const std::string& getFileName() const { return fileName; }
    const std::vector<NodeRecord>& getDataNodeStructure() const { return nodeStructure; }
    const std::vector<int>& getNodeOrder() const { return nodeOrder; }

    std::vector<std::string> getAnimationNames() const;
    bool hasAnimationNamed(std::string_view name) const { return animations.contains(name); }
    NEAnimData* getAnimData(std::string_view name) const;

    /// Null when the id has no entry.
    const std::string* getStringByID(int stringId) const;
    int getIDByString(std::string_view text) const;

    /// Null also while the frame's sheet is not loaded.
    engine::SpriteFrame* getTextureByID(int imageId) const;

    bool isSkinExist(std::string_view name) const { return skins.contains(name); }
    bool isVariableExist(std::string_view name) const { return variables.contains(name); }
    int getVariableID(std::string_view name) const;
    const NEFrame* getVariableFrame(std::string_view skin, int variableId) const;

    void registAnimNode(NEAnimNode* node) { registeredNodes.insert(node); }
    void unregistAnimNode(NEAnimNode* node) { registeredNodes.erase(node); }

    /// How many nodes show this file.
    int getRefCount() const { return static_cast<int>(registeredNodes.size()); }

    /// Has all of them show `other` instead.
    void changeToAnimData(NEAnimFileData* other);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void parseEntry(std::string_view section, engine::XmlElement entry);
    void parseAnimation(engine::XmlElement element);

    std::string fileName;
    std::set<NEAnimNode*> registeredNodes;
    std::vector<NodeRecord> nodeStructure;
    std::vector<int> nodeOrder;
    std::map<int, int> xidLinks; ///< Image id to string id.
    std::map<int, std::string> stringCache;
    ByName<engine::Ref<NEAnimData>> animations;
    ByName<std::map<int, NEFrame>> skins;
    ByName<int> variables;
};

} // namespace neanim
