#pragma once

#include "framework/data/files/file_manager.h"
#include "framework/data/json/jsonic_helper.h"

namespace Quorbit::Io {

template <class T>
std::shared_ptr<IHandle> FileManager::WriteJsonFile(const SystemPath& path, const T& object,
                                                    DefaultAsynchronousOperation operation) {
    const auto makeContents = [&] {
        return Json::JsonicHelper::SerialiseObject(object, false, Json::JsonTypeHandling::Auto);
    };
    return Write(path, makeContents, std::move(operation), true);
}

template <class T>
std::shared_ptr<IHandle> FileManager::ReadJsonFile(const SystemPath& path,
                                                   DefaultAsynchronousOperationOf<std::optional<T>> operation) {
    const auto parse = [operation](const std::string& text) {
        operation.OnComplete(
            Json::JsonicHelper::DeserialiseObject<T>(text, false, Json::JsonTypeHandling::Auto, false));
    };
    return Read(path, MissingFile::IsFailure, {parse, operation}, true);
}

}  // namespace Quorbit::Io
