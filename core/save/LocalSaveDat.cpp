/*
 * Packs the extras by writing them as JSON and compressing that to text; unpacking reverses both
 * steps and passes on the first failure.
 */
#include "core/save/LocalSaveDat.h"

#include "core/save/SaveForms.h"
#include "core/save/ZIP.h"

std::string LocalSaveDat::ToCompressDat() const { return ZIP::CompressStringToString(SaveForms::ToJson(*this)); }

eng::Result<LocalSaveDat> LocalSaveDat::FromCompressDat(std::string_view text) {
    auto json = ZIP::DecompressStringToString(text);
    if (!json) return eng::Result<LocalSaveDat>::Fail(json.error());
    return SaveForms::LocalSaveDatFromJson(*json);
}
