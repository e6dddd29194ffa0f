#pragma once

#include <QObject>
#include <QUrl>

#include <type_traits>

// The view of a page (or of a sheet the home window shows), as the subsystem that draws it declares it: the address
// of its QML file, which is built with exactly one object, a ViewModel, handed to it as the required property
// `viewModel` (PageViews::viewModelProperty). Pairing the view with its view model's type lets the composition
// root register a page only together with a view model of the type the view declares.
template <class ViewModel> struct PageView
{
    static_assert(std::is_base_of_v<QObject, ViewModel>, "a page's view model is a QObject the view binds to");

    QUrl source;
};
