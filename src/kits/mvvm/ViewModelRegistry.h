#pragma once

#include "kits/mvvm/ViewModel.h"

#include <list>

namespace zephyrant {

/// The live records of one kind, oldest first. It keeps none alive: a record leaves when it is disposed or destroyed.
template <class T>
class ViewModelRegistry {
public:
    void Add(T& record) {
        const auto place = records_->insert(records_->end(), &record);
        record.Keep(Subscription([records = std::weak_ptr(records_), place] {
            if (const auto list = records.lock())
                list->erase(place);
        }));
    }

    std::size_t Count() const { return records_->size(); }

    std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> all;
        for (T* record : *records_)
            all.push_back(Share(*record));
        return all;
    }

private:
    std::shared_ptr<std::list<T*>> records_ = std::make_shared<std::list<T*>>();
};

} // namespace zephyrant
