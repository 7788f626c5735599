#include "backend/AnalyticsFile.h"

#include "backend/Json.h"

#include <fstream>

namespace backend {

namespace fs = std::filesystem;

void AnalyticsFile::deliver(const std::string& type, platform::Value::Record fields) {
    fields.insert(fields.begin(),
                  {{"time", std::int64_t{system.wallClock().count()}}, {"build", build}, {"type", type}});
    const std::string line = toJson(std::move(fields)) + '\n';

    // An event that cannot be written is lost, as it would be without a network.
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (const std::uintmax_t size = fs::file_size(file, error); !error && size + line.size() > sizeCap) {
        fs::rename(file, file.string() + ".1", error);
    }
    std::ofstream(file, std::ios::app) << line;
}

} // namespace backend
