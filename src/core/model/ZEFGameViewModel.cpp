#include "core/model/ZEFGameViewModel.h"

#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"

namespace zephyrant {

ZEFGameViewModel& ZEFGameViewModel::Instance() {
    return Service<Container>().Require<ZEFGameViewModel>(Id);
}

} // namespace zephyrant
