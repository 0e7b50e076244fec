/*
 * Binds the lottery and download calls to methods of a second host class, which is why each
 * constant names hostClass::kServerProxyHelper; without it the default class would be asked. The
 * arguments are passed as nullable texts.
 */
#pragma once

#include "core/bridge/HostLink.h"

// The host contract: every method of the host's `ServerProxyHelper`. The game goes through "core/bridge/ServerProxy.h".

inline const HostFunction<void()> ServerProxyHelper_getLotteryInfo{"getLotteryInfo", hostClass::kServerProxyHelper};
inline const HostFunction<void(NullableText, NullableText)> ServerProxyHelper_doLottery{"doLottery",
                                                                                        hostClass::kServerProxyHelper};
inline const HostFunction<void(NullableText)> ServerProxyHelper_getLotteryAwardList{"getLotteryAwardList",
                                                                                    hostClass::kServerProxyHelper};
inline const HostFunction<void(NullableText, NullableText)> ServerProxyHelper_removeLotteryAward{
    "removeLotteryAward", hostClass::kServerProxyHelper};
// This is the one method here marked Static; the others leave the kind at its default. The mark
// has to match how the host declares the method.
inline const HostFunction<void(NullableText, NullableText)> ServerProxyHelper_downloadFile{
    "downloadFile", hostClass::kServerProxyHelper, HostMethod::Kind::Static};
inline const HostFunction<bool(NullableText)> ServerProxyHelper_isDownloadFileExist{"isDownloadFileExist",
                                                                                    hostClass::kServerProxyHelper};
