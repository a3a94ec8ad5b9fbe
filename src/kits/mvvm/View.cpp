/*
 * Moves a view between bound and unbound. Kernel load, a new view model and Rebind all drop old
 * bindings first, then bind the view before its attachments; unbinding tells the attachments
 * first.
 */
#include "kits/mvvm/View.h"

namespace zephyrant {

namespace {

// The search also finds attachments under a nested view, so each is told only by the view that it
// is attached to.
void TellAttachments(View& view, void (ViewAttachment::*hook)()) {
    for (ViewAttachment* attachment : view.Object().GetComponentsInChildren<ViewAttachment>(true))
        if (&attachment->AttachedView() == &view)
            attachment->Guard([&] { (attachment->*hook)(); });
}

} // namespace

const std::shared_ptr<ViewModel>& View::ViewModelObject() {
    if (!viewModel_)
        viewModel_ = FetchViewModel(Identifier.empty() ? DefaultIdentifier() : Identifier);
    return viewModel_;
}

void View::Rebind() {
    DropBindings();
    ViewModelObject();
    if (OverrideViewModel)
        InitializeViewModel();
    // Set before Bind, because KeepWhileBound does not store a subscription while this is false.
    isBound_ = true;
    Bind();
    TellAttachments(*this, &ViewAttachment::Bind);
    AfterBind();
}

void View::KeepWhileBound(Subscription subscription) {
    if (isBound_)
        bindings_ += std::move(subscription);
}

void View::KernelLoaded() {
    KernelComponent::KernelLoaded();
    if (!isBound_)
        Rebind();
}

void View::OnDestroy() {
    DropBindings();
    KernelComponent::OnDestroy();
}

void View::SetViewModelObject(std::shared_ptr<ViewModel> viewModel) {
    // Comes before the new model is stored, so that Unbind still finds the old one.
    DropBindings();
    viewModel_ = std::move(viewModel);
    if (viewModel_)
        Rebind();
}

void View::RefuseOtherInitialValues(const std::vector<std::string_view>& known) const {
    for (const DataAttribute& attribute : Initial.Values.Attributes)
        if (std::find(known.begin(), known.end(), attribute.Name) == known.end())
            attribute.Where.Fail("the view model has no plain property \"" + attribute.Name + "\"");
}

bool View::IsListed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void View::DropBindings() {
    // The flag falls first, so a call made from an Unbind hook returns at once.
    if (!std::exchange(isBound_, false))
        return;
    bindings_.Dispose();
    TellAttachments(*this, &ViewAttachment::Unbind);
    Unbind();
}

View& ViewAttachment::AttachedView() const {
    if (View* view = Object().GetComponentInParent<View>())
        return *view;
    throw std::runtime_error(Object().Path() + " is not below a view");
}

} // namespace zephyrant
