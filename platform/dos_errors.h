// The DOS error numbers the suite reports and tests, one definition each.
// The texts shown for them belong to the DOS helpers (shell/doshelpers.h).
#pragma once

namespace pc {

inline constexpr int kErrOverflow = 6;       // a number beyond the integer type
inline constexpr int kErrTypeMismatch = 13;  // an item that is not a number
inline constexpr int kErrBadFileNumber = 52;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrBadFileMode = 54;
inline constexpr int kErrDeviceIo = 57;
inline constexpr int kErrFileAlreadyExists = 58;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrBadRecordNumber = 63;
inline constexpr int kErrBadFileName = 64;
inline constexpr int kErrDeviceUnavailable = 68;
inline constexpr int kErrPermissionDenied = 70;  // "Write protect violation"
inline constexpr int kErrDiskNotReady = 71;
inline constexpr int kErrAccessDenied = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrInvalidDrive = 77;
inline constexpr int kErrTooManyHandles = 78;
inline constexpr int kErrBufferTooSmall = 83;
inline constexpr int kErrLockingConflict = 85;

}  // namespace pc
