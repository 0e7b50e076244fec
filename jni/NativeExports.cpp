// The natives under their JNI names. They only convert; the work is in core/bridge/Natives.h.

#include "core/bridge/Natives.h"
#include "jni/JavaValues.h"

namespace {

// Gives Java its entry points into the game's native functions. A NATIVE line names a class macro,
// a function and its Java parameter types, and expands to an exported function whose whole body is
// a call of forward(). That template turns the Java arguments into HostValues, has
// applyHostValues() call the function with them and hands back the jvalue member that matches the
// function's result type. The exported symbol and the function in natives are built from one name,
// so a rename has to be made in Java as well.
template <class Result, class... Args, class... JavaArgs>
auto forward(JNIEnv* env, Result (*native)(Args...), JavaArgs... arguments)
{
    // The size comes from the native function, not from the NATIVE line. Too many Java parameters
    // fail to compile, while too few would leave the last values empty, so the two lists must have
    // the same length.
    const std::array<HostValue, sizeof...(Args)> values{jni::toHostValue(env, arguments)...};
    // Unused when the function returns void, since the branches that read it are then discarded. A
    // text is a new local reference, which the VM releases after the return to Java.
    [[maybe_unused]] const jvalue answer = jni::toJavaValue(env, applyHostValues<Result, Args...>(native, values));

    // The branch is chosen at compile time, which leaves one return type for auto to deduce: an
    // Int result makes the export return jint from answer.i. A Float or Bytes result matches no
    // branch and stops the build at the static_assert.
    constexpr HostType type = hostTypeOf<Result>();
    if constexpr (type == HostType::Boolean)
        return answer.z;
    else if constexpr (type == HostType::Int)
        return answer.i;
    else if constexpr (type == HostType::Long)
        return answer.j;
    else if constexpr (type == HostType::Text)
        return static_cast<jstring>(answer.l);
    else
        static_assert(type == HostType::Void);
}

} // namespace

// The VM finds a native by this pattern: Java_, the package with underscores for dots, the class
// and the method. HELPER(pauseGame) therefore ends in _SNSGameHelperBase_pauseGame. An underscore
// inside a Java name would have to be written _1.
#define HELPER(name) Java_com_Lumbrix_apphelperbase_SNSGameHelperBase_##name
#define PROXY(name) Java_com_Lumbrix_apphelperbase_network_ServerProxyHelper_##name
#define HASHES(name) Java_com_Lumbrix_snsutils_SNSJNIHelper_##name

// clang-format off
#define EXPORT(symbol, parameters, call) extern "C" JNIEXPORT auto JNICALL symbol parameters { return forward call; }
// The unnamed jobject is the receiver, or the class for a static native, and is not passed on. The
// last argument is one parenthesised list, so its commas survive the macro and it can follow the
// word forward as its call.
#define NATIVE0(CLASS, name) EXPORT(CLASS(name), (JNIEnv* env, jobject), (env, natives::name))
// NATIVE1(HELPER, pauseGame, jboolean) gives a function with the parameters (JNIEnv* env, jobject,
// jboolean a) that returns forward(env, natives::pauseGame, a). The type must agree with the Java
// declaration, which the linker cannot check.
#define NATIVE1(CLASS, name, A) EXPORT(CLASS(name), (JNIEnv* env, jobject, A a), (env, natives::name, a))
#define NATIVE2(CLASS, name, A, B) EXPORT(CLASS(name), (JNIEnv* env, jobject, A a, B b), (env, natives::name, a, b))
#define NATIVE3(CLASS, name, A, B, C) \
    EXPORT(CLASS(name), (JNIEnv* env, jobject, A a, B b, C c), (env, natives::name, a, b, c))
#define NATIVE4(CLASS, name, A, B, C, D) \
    EXPORT(CLASS(name), (JNIEnv* env, jobject, A a, B b, C c, D d), (env, natives::name, a, b, c, d))
// clang-format on

NATIVE0(HELPER, getGameData)
NATIVE1(HELPER, setGameData, jstring)
NATIVE0(HELPER, getUUIDNative)
NATIVE2(HELPER, addGameResourceNative, jint, jint)
NATIVE1(HELPER, getGameResourceNative, jint)
NATIVE0(HELPER, getNormalOrderScoreNative)
NATIVE0(HELPER, getTimeLimitedOrderScoreNative)
NATIVE0(HELPER, getNewTimeLimitedOrderScoreNative)
NATIVE0(HELPER, getAdvancedTimeLimitedOrderScoreNative)
NATIVE1(HELPER, purchaseSucceedNative, jstring)
NATIVE1(HELPER, syncGameTotalIapWithAddedNative, jint)
NATIVE3(HELPER, buyIapItemInfoNative, jstring, jint, jint)
NATIVE0(HELPER, showIapWheelNative)
NATIVE0(HELPER, isIapWheelSpinNative)
NATIVE0(HELPER, caculateIapWheelBeiValueNative)
NATIVE0(HELPER, getIapWheelBeiValueNative)
NATIVE1(HELPER, showIapWheelPurchaseStateNative, jboolean)
NATIVE0(HELPER, iapActivityIsBuying)
NATIVE0(HELPER, iapActivityBuyEnd)
NATIVE0(HELPER, iapActivityGetRewardCount)
NATIVE0(HELPER, iapActivityGetRewardType)
NATIVE1(HELPER, updateSupersonicOfferwallCreditsNative, jint)
NATIVE1(HELPER, updateSupersonicOfferRewardedVideoNative, jint)
NATIVE4(HELPER, cstatshelperLogpayment, jstring, jint, jfloat, jstring)
NATIVE1(HELPER, onFacebookEachLoginFinishedNative, jboolean)
NATIVE0(HELPER, onFacebookLoginFinishedNative)
NATIVE0(HELPER, onFacebookPublishFeedSuccessNative)
NATIVE1(HELPER, onGetFacebookAllFriendsNative, jstring)
NATIVE1(HELPER, onGetRankingDataWithFIDsNative, jstring)
NATIVE1(HELPER, onGetFacebookMessageDataNative, jstring)
NATIVE3(HELPER, setThreeFriendHeadImageNative, jstring, jstring, jstring)
NATIVE1(HELPER, pauseGame, jboolean)
NATIVE2(HELPER, fileLoadingPercentNative, jstring, jint)
NATIVE0(HELPER, getSessionStatNative)
NATIVE0(HELPER, getStatExportDataNative)
NATIVE1(HELPER, postNotificationTo2dxNative, jstring)
NATIVE2(HELPER, bindSNSIdNative, jstring, jstring)
NATIVE2(HELPER, alertCallBackNative, jint, jstring)
NATIVE1(HELPER, setIapCollectNumberNative, jstring)
NATIVE2(HELPER, setIapPercentNative, jstring, jfloat)
NATIVE0(HELPER, setGoldsAmount)
NATIVE0(HELPER, onResumeFromBackgroundNative)
NATIVE2(HELPER, severToSetMissionByTag, jint, jint)
NATIVE2(HELPER, setStartRewardNative, jint, jstring)
NATIVE1(HELPER, setRewardEnable2Native, jint)
NATIVE2(HELPER, setRecentListNative, jstring, jint)
NATIVE2(HELPER, setRankListNative, jstring, jint)
NATIVE2(HELPER, setBuyCardListNative, jint, jstring)
NATIVE0(HELPER, onDestroyNative)

NATIVE1(PROXY, getLotteryInfoSucceedNative, jstring)
NATIVE1(PROXY, getLotteryInfoFailedNative, jstring)
NATIVE1(PROXY, doLotterySucceedNative, jstring)
NATIVE1(PROXY, doLotteryFailedNative, jstring)
NATIVE1(PROXY, getLotteryAwardListSucceedNative, jstring)
NATIVE1(PROXY, getLotteryAwardListFailedNative, jstring)
NATIVE1(PROXY, removeLotteryAwardSucceedNative, jstring)
NATIVE1(PROXY, removeLotteryAwardFailedNative, jstring)
NATIVE1(PROXY, downloadFileSucceedNative, jstring)
NATIVE1(PROXY, downloadFileFailedNative, jstring)

NATIVE1(HASHES, getHashOfString, jstring)
NATIVE1(HASHES, getHashOfStringCommon, jstring)
