/*
 * Answers are found by the method object's address, so a copied method would find none and get
 * null.
 */
#include "desktop/HostMethods.h"

namespace desktop {

HostValue HostMethods::call(const HostMethod& method, std::span<const HostValue> arguments)
{
    if (onCall)
        onCall(method, arguments);
    const auto answer = m_answers.find(&method);
    return answer == m_answers.end() ? HostValue() : answer->second(arguments);
}

} // namespace desktop
