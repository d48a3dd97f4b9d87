#pragma once
#include <stdexcept>
#include <string>

namespace game {

/// A failed file or byte-stream operation of the profile store; `what()` is the message.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file (or every candidate file) to be read does not exist.
class FileNotFoundError : public IoError {
public:
    using IoError::IoError;
};

/// A byte stream ended before the value being read.
class EndOfStreamError : public IoError {
public:
    using IoError::IoError;
};

}  // namespace game
