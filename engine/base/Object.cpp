#include "engine/base/Object.h"

#include "engine/base/Immortal.h"

#include <limits>
#include <vector>

namespace engine {

namespace {
struct FrameObjects {
    std::vector<Ref<const Object>> kept;
    std::vector<Ref<const Object>> leaving;
};
} // namespace

Object::~Object()
{
    if (m_witness) {
        m_witness->alive = false;
        m_witness->release();
    }
}

void Object::Witness::release()
{
    if (--holders == 0)
        delete this;
}

void Object::destroy() const
{
    // Destructors do game work, which may take and drop a handle to the dying object.
    m_holders = std::numeric_limits<int>::max() / 2;
    if (m_witness)
        m_witness->alive = false;
    delete this;
}

Object::Witness* Object::retainWitness() const
{
    if (!m_witness)
        m_witness = new Witness;
    ++m_witness->holders;
    return m_witness;
}

void keepUntilFrameEnd(const Object* object)
{
    if (object)
        immortal<FrameObjects>().kept.emplace_back(object);
}

void releaseFrameObjects()
{
    auto& [kept, leaving] = immortal<FrameObjects>();
    // A destructor may keep further objects; they go in the same frame.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses track of the immortal's pointer.
    while (!kept.empty()) {
        leaving.swap(kept);
        leaving.clear();
    }
}

} // namespace engine
