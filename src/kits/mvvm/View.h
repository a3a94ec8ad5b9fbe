#pragma once

#include "kits/mvvm/Container.h"
#include "kits/mvvm/FieldTable.h"
#include "kits/mvvm/KernelComponent.h"
#include "kits/mvvm/ViewModel.h"
#include "platform/base/DataNode.h"

namespace zephyrant {

/// A component that shows a view model and sends it commands. Derive from `ViewOf`.
///
/// It binds when the kernel has loaded, or at once when it is given a view model, and stays bound while its object is
/// inactive or pooled. A view with an identifier takes the view model registered under it; one without makes its own.
class View : public KernelComponent {
public:
    /// <Initial Name="..."/>: values for the view model's properties.
    struct InitialValues {
        DataNode Values;
        static InitialValues Read(const DataNode& node) { return {node}; }
    };

    /// Takes the place of the type's default identifier.
    std::string Identifier;
    /// Lets the view write its initial values into the view model before it binds.
    bool OverrideViewModel = false;
    InitialValues Initial;
    /// The bind switches: names of bindings that are not made, and of those that skip assignments of an equal value.
    std::vector<std::string> Unbound;
    std::vector<std::string> OnlyWhenChanged;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("Identifier", &View::Identifier);
        type.Field("OverrideViewModel", &View::OverrideViewModel);
        type.Field("Initial", &View::Initial);
        type.Field("Unbound", &View::Unbound);
        type.Field("OnlyWhenChanged", &View::OnlyWhenChanged);
    }

    /// Fetched or made on first use, which needs the kernel's registrars to have run.
    const std::shared_ptr<ViewModel>& ViewModelObject();
    bool HasViewModel() const { return viewModel_ != nullptr; }
    bool IsBound() const { return isBound_; }
    /// Drops the bindings and makes them again.
    void Rebind();

    /// Holds the subscription until the view unbinds.
    void KeepWhileBound(Subscription subscription);

    /// Calls `handler(value)` now and after every assignment. A handler is a function or a member function of the view;
    /// what it throws is logged and does not reach whoever assigned.
    template <class Property, class Handler>
    void BindProperty(std::string_view name, const Property& property, Handler handler) {
        using Value = typename Property::Value;
        if (!IsListed(Unbound, name))
            BindValue<Value>(property, Callback<Value>(handler), IsListed(OnlyWhenChanged, name));
    }

    /// Calls `handler(command)` after the controller has handled it.
    template <class Signal, class Handler>
    void BindCommand(std::string_view name, const Signal& signal, Handler handler) {
        if (!IsListed(Unbound, name))
            KeepWhileBound(signal.Subscribe(Callback<typename Signal::Command>(handler)));
    }

    /// Calls `added(element)` for what the list holds now, and from then on `removed` and `added` as it changes.
    template <class List, class Added, class Removed>
    void BindCollection(std::string_view name, const List& list, Added added, Removed removed) {
        if (IsListed(Unbound, name))
            return;
        const auto onAdded = Callback<typename List::Element>(added);
        KeepWhileBound(
            list.Subscribe([onAdded, onRemoved = Callback<typename List::Element>(removed)](const auto& change) {
                std::for_each(change.Removed.begin(), change.Removed.end(), onRemoved);
                std::for_each(change.Added.begin(), change.Added.end(), onAdded);
            }));
        for (const auto& element : list.Snapshot())
            onAdded(element);
    }

    void KernelLoaded() override;
    /// An override calls this too.
    void OnDestroy() override;

protected:
    virtual std::string DefaultIdentifier() { return {}; }
    /// Only with OverrideViewModel.
    virtual void InitializeViewModel() {}
    virtual void Bind() {}
    /// When the view and its attachments have bound.
    virtual void AfterBind() {}
    virtual void Unbind() {}

    virtual std::shared_ptr<ViewModel> FetchViewModel(const std::string& identifier) = 0;
    void SetViewModelObject(std::shared_ptr<ViewModel> viewModel);
    void RefuseOtherInitialValues(const std::vector<std::string_view>& known) const;

private:
    static bool IsListed(const std::vector<std::string>& names, std::string_view name);
    void DropBindings();

    template <class Value, class Handler>
    std::function<void(const Value&)> Callback(Handler handler) {
        return [this, handler](const Value& value) { Guard([&] { Call(handler, value); }); };
    }

    template <class Function, class Value>
    static void Call(const Function& function, const Value& value) {
        if constexpr (std::invocable<const Function&, const Value&>)
            function(value);
        else
            function();
    }

    template <class Method, class Self, class Value>
    void Call(Method Self::*method, const Value& value) {
        if constexpr (std::invocable<Method Self::*, Self&, const Value&>)
            (static_cast<Self&>(*this).*method)(value);
        else
            (static_cast<Self&>(*this).*method)();
    }

    template <class Value, class Property>
    void BindValue(const Property& property, std::function<void(const Value&)> handler, bool onlyWhenChanged) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the handler may assign to the property
        const Value current = property();
        auto onAssigned = handler;
        if constexpr (std::equality_comparable<Value>) {
            if (onlyWhenChanged) {
                onAssigned = [handler, last = current](const Value& value) mutable {
                    if (std::exchange(last, value) != value)
                        handler(value);
                };
            }
        }
        KeepWhileBound(property.Subscribe(std::move(onAssigned)));
        handler(current);
    }

    std::shared_ptr<ViewModel> viewModel_;
    Subscriptions bindings_;
    bool isBound_ = false;
};

/// The view model of another view; null when there is no view, or its model is not a T.
template <class T>
std::shared_ptr<T> ModelOf(const Handle<View>& view) {
    return view ? std::dynamic_pointer_cast<T>(view->ViewModelObject()) : nullptr;
}

/// The view of a view model of type T. `Base` is the view of T's own base class, if there is one to extend.
template <class T, class Base = View>
class ViewOf : public Base {
public:
    T& Model() { return static_cast<T&>(*this->ViewModelObject()); }
    /// Binds to another view model, at once.
    void SetViewModel(std::shared_ptr<T> viewModel) { this->SetViewModelObject(std::move(viewModel)); }

protected:
    std::shared_ptr<ViewModel> FetchViewModel(const std::string& identifier) override {
        Container& container = Service<Container>();
        if (identifier.empty())
            return container.Create<T>();
        if (!container.Resolve<T>(identifier))
            container.Register(container.Create<T>(identifier), identifier);
        return container.Resolve<T>(identifier);
    }

    /// Assigns the properties that `Initial` names, in the order of T's tables. Throws DataError for any other name.
    void InitializeViewModel() override {
        std::vector<std::string_view> known;
        ForEachProperty<T>([&]<class Property, class Owner>(std::string_view name, Property Owner::*member) {
            using Value = typename detail::Held<Property>::Type;
            if constexpr (Parsable<Value> && std::is_assignable_v<Property&, Value>) {
                known.push_back(name);
                if (const DataAttribute* attribute = this->Initial.Values.FindAttribute(name))
                    Model().*member = attribute->As<Value>();
            }
        });
        this->RefuseOtherInitialValues(known);
    }
};

/// A component on or below a view's object that works with that view's view model, and binds and unbinds with it.
class ViewAttachment : public Component {
public:
    /// The nearest view on this object or above it. Throws when there is none.
    View& AttachedView() const;

    template <class T>
    T& Model() const {
        return dynamic_cast<T&>(*AttachedView().ViewModelObject());
    }

    /// After the view's own Bind, also while this object is inactive.
    virtual void Bind() {}
    virtual void Unbind() {}
};

} // namespace zephyrant
