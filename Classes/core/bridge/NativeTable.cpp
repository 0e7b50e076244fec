/*
 * Lists the functions that the host can call, each with its Java class, its name, its JNI
 * signature and a uniform way to call it. `describe` derives the signature and the argument
 * conversion from the C++ function type, so the two cannot drift apart. A caller with texts goes
 * through `find` and then `callWithTexts`, which converts the texts to host values before the
 * function runs.
 */
#include "core/bridge/Natives.h"

namespace natives {

namespace {
// The compiler deduces `Result` and `Args` from the function pointer, which is why an overloaded
// function could not be listed without a cast.
template <class Result, class... Args>
Native describe(const char* className, std::string_view name, Result (*function)(Args...))
{
    return {className, name, HostSignature::of<Result, Args...>(), [function](std::span<const HostValue> arguments) {
                // Reads one value per parameter without checking the count, so the caller must
                // supply enough. Text parameters are views into those values and last only for the
                // call.
                return applyHostValues<Result, Args...>(function, arguments);
            }};
}
} // namespace

// The function's C++ name is also the name that the host sees. Renaming a function therefore
// changes the contract with Java, even though everything here still compiles.
#define NATIVE(owner, function) describe(hostClass::owner, #function, function)

const std::vector<Native>& all()
{
    // Built on the first call and never changed after that, so pointers into it, such as those
    // from `find`, stay valid.
    static const std::vector<Native> table{
        NATIVE(kGameHelperBase, getGameData),
        NATIVE(kGameHelperBase, setGameData),
        NATIVE(kGameHelperBase, getUUIDNative),
        NATIVE(kGameHelperBase, addGameResourceNative),
        NATIVE(kGameHelperBase, getGameResourceNative),
        NATIVE(kGameHelperBase, getNormalOrderScoreNative),
        NATIVE(kGameHelperBase, getTimeLimitedOrderScoreNative),
        NATIVE(kGameHelperBase, getNewTimeLimitedOrderScoreNative),
        NATIVE(kGameHelperBase, getAdvancedTimeLimitedOrderScoreNative),
        NATIVE(kGameHelperBase, purchaseSucceedNative),
        NATIVE(kGameHelperBase, syncGameTotalIapWithAddedNative),
        NATIVE(kGameHelperBase, buyIapItemInfoNative),
        NATIVE(kGameHelperBase, showIapWheelNative),
        NATIVE(kGameHelperBase, isIapWheelSpinNative),
        NATIVE(kGameHelperBase, caculateIapWheelBeiValueNative),
        NATIVE(kGameHelperBase, getIapWheelBeiValueNative),
        NATIVE(kGameHelperBase, showIapWheelPurchaseStateNative),
        NATIVE(kGameHelperBase, iapActivityIsBuying),
        NATIVE(kGameHelperBase, iapActivityBuyEnd),
        NATIVE(kGameHelperBase, iapActivityGetRewardCount),
        NATIVE(kGameHelperBase, iapActivityGetRewardType),
        NATIVE(kGameHelperBase, updateSupersonicOfferwallCreditsNative),
        NATIVE(kGameHelperBase, updateSupersonicOfferRewardedVideoNative),
        NATIVE(kGameHelperBase, cstatshelperLogpayment),
        NATIVE(kGameHelperBase, onFacebookEachLoginFinishedNative),
        NATIVE(kGameHelperBase, onFacebookLoginFinishedNative),
        NATIVE(kGameHelperBase, onFacebookPublishFeedSuccessNative),
        NATIVE(kGameHelperBase, onGetFacebookAllFriendsNative),
        NATIVE(kGameHelperBase, onGetRankingDataWithFIDsNative),
        NATIVE(kGameHelperBase, onGetFacebookMessageDataNative),
        NATIVE(kGameHelperBase, setThreeFriendHeadImageNative),
        NATIVE(kGameHelperBase, pauseGame),
        NATIVE(kGameHelperBase, fileLoadingPercentNative),
        NATIVE(kGameHelperBase, getSessionStatNative),
        NATIVE(kGameHelperBase, getStatExportDataNative),
        NATIVE(kGameHelperBase, postNotificationTo2dxNative),
        NATIVE(kGameHelperBase, bindSNSIdNative),
        NATIVE(kGameHelperBase, alertCallBackNative),
        NATIVE(kGameHelperBase, setIapCollectNumberNative),
        NATIVE(kGameHelperBase, setIapPercentNative),
        NATIVE(kGameHelperBase, setGoldsAmount),
        NATIVE(kGameHelperBase, onResumeFromBackgroundNative),
        NATIVE(kGameHelperBase, severToSetMissionByTag),
        NATIVE(kGameHelperBase, setStartRewardNative),
        NATIVE(kGameHelperBase, setRewardEnable2Native),
        NATIVE(kGameHelperBase, setRecentListNative),
        NATIVE(kGameHelperBase, setRankListNative),
        NATIVE(kGameHelperBase, setBuyCardListNative),
        NATIVE(kGameHelperBase, onDestroyNative),
        NATIVE(kServerProxyHelper, getLotteryInfoSucceedNative),
        NATIVE(kServerProxyHelper, getLotteryInfoFailedNative),
        NATIVE(kServerProxyHelper, doLotterySucceedNative),
        NATIVE(kServerProxyHelper, doLotteryFailedNative),
        NATIVE(kServerProxyHelper, getLotteryAwardListSucceedNative),
        NATIVE(kServerProxyHelper, getLotteryAwardListFailedNative),
        NATIVE(kServerProxyHelper, removeLotteryAwardSucceedNative),
        NATIVE(kServerProxyHelper, removeLotteryAwardFailedNative),
        NATIVE(kServerProxyHelper, downloadFileSucceedNative),
        NATIVE(kServerProxyHelper, downloadFileFailedNative),
        NATIVE(kJniHelper, getHashOfString),
        NATIVE(kJniHelper, getHashOfStringCommon),
    };
    return table;
}

const Native* find(std::string_view name)
{
    // Compares the name alone and takes the first match. The names must therefore stay unique
    // across the three classes, or the later entry could not be reached this way.
    const auto found = std::ranges::find(all(), name, &Native::name);
    return found == all().end() ? nullptr : &*found;
}

// Nothing means that the call was not made. A function without a result gives an optional that
// holds null, so a caller can tell the two apart.
std::optional<HostValue> Native::callWithTexts(std::span<const std::string> arguments) const
{
    if (arguments.size() != signature.parameters.size())
        return std::nullopt;
    std::vector<HostValue> values;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::optional<HostValue> value = parseHostValue(signature.parameters[i], arguments[i]);
        // All texts are read before the call, so one bad argument means that the function does not
        // run at all. For `addGameResourceNative`, "1" and "500" add 500 chips, while "1" and
        // "many" change nothing.
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return call(values);
}

} // namespace natives
