/*
 * Registers a maker for animation nodes that applies the file first, then the animation and the
 * skin, because `playAnimation` only returns false while the node has no file.
 */
#include "ui/neanim/NEAnimNodeLoader.h"

#include "engine/scenefile/NodeKinds.h"
#include "ui/neanim/NEAnimNode.h"

namespace neanim {

void NEAnimNodeLoader::install()
{
    engine::registerNodeKind("animation", [](const engine::NodeData& data, engine::Size) {
        NEAnimNode* node = NEAnimNode::create();
        if (data.has("file"))
            node->changeFile(data.getText("file"));
        if (data.has("anim"))
            node->playAnimation(data.getText("anim"));
        if (data.has("skin"))
            node->useSkin(data.getText("skin"));
        return node;
    });
}

} // namespace neanim
