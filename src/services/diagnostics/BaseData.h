#pragma once

#include "platform/base/Color.h"
#include "platform/scene/FieldValue.h"
#include "platform/ui/UiRect.h"

namespace zephyrant {

class MainMeter;

/// A value of the overlay whose change shows at once: `meter.Frames.ShowMS = false`.
template <class T>
class MeterSetting {
public:
    MeterSetting(T value, std::function<void()> changed) : value_(value), changed_(std::move(changed)) {}
    MeterSetting(const MeterSetting&) = delete;

    operator T() const { return value_; }

    void operator=(T value) {
        if (std::exchange(value_, value) != value)
            changed_();
    }

private:
    T value_;
    std::function<void()> changed_;
};

template <class T>
struct FieldValue<MeterSetting<T>> {
    static void Parse(MeterSetting<T>& setting, std::string_view text, const FieldContext&) {
        setting = ParseValue<T>(text);
    }
};

/// One block of the overlay: a few lines in one colour at one anchor.
class BaseData {
public:
    MeterSetting<bool> Enabled;
    MeterSetting<zephyrant::Anchor> Anchor;
    MeterSetting<Color> MyColor;

    static void Describe(auto& type) {
        type.Field("Enabled", &BaseData::Enabled);
        type.Field("Anchor", &BaseData::Anchor);
        type.Field("MyColor", &BaseData::MyColor);
    }

    BaseData(const BaseData&) = delete;
    virtual ~BaseData() = default;

    /// The lines within their colour tags; rebuilt only when they are outdated.
    const std::string& Text();

    /// The block starts measuring, or goes on after a break.
    virtual void DataAwake() { isOutdated_ = true; }
    virtual void ClearData() { text_.clear(); }
    /// Every frame while it is enabled.
    virtual void Measure() {}

protected:
    BaseData(MainMeter& meter, zephyrant::Anchor anchor, Color color);

    /// A setting whose change outdates the text.
    template <class T>
    MeterSetting<T> Setting(T value) {
        return {value, [this] { Refresh(); }};
    }

    void Refresh();

    /// An empty one is left out.
    virtual std::vector<std::string> Lines() const = 0;
    virtual Color TextColor() const { return MyColor; }

private:
    void EnabledChanged();

    MainMeter& meter_;
    std::string text_;
    bool isOutdated_ = true;
};

} // namespace zephyrant
